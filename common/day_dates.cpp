/*
 * Converts between calendar dates and spreadsheet day numbers, and between those numbers and
 * day/month/year text. Both directions go through a count of days from 1970, shifted by kDayZero.
 * Parsing validates the date before converting it, while DayNumber takes its arguments unchecked.
 */
#include "common/day_dates.h"

#include <cstdio>
#include <ctime>
#include <vector>

#include "common/text_utils.h"

namespace quiralto {

namespace {

// Days since 1 January 1970 of a proleptic Gregorian date.
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last.
    y -= m <= 2;
    // Subtracting 399 makes the division round down for negative years, so yoe stays within 0 to
    // 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from 1 March, which gives 0.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

const long long kDayZero = DaysFromCivil(1899, 12, 30);

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// One to `maxDigits` digits as a number; nothing otherwise.
std::optional<int> SmallNumber(std::string_view text, std::size_t maxDigits) {
    // The length limit also keeps the sum below from overflowing.
    if (text.empty() || text.size() > maxDigits) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

int DayNumber(int year, int month, int day) {
    return static_cast<int>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kDayZero);
}

CalendarDate CalendarDateOf(int dayNumber) {
    // Undoes DaysFromCivil: day 0 becomes -25569 days from 1970, then a count from 1 March of year
    // 0.
    long long z = dayNumber + kDayZero + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February get back the year that DaysFromCivil took off.
    const long long y = static_cast<long long>(yoe) + era * 400 + (m <= 2);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

std::optional<int> ParseDayMonthYear(std::string_view text, int currentYear) {
    const std::vector<std::string_view> parts = Split(Trim(text), "/");
    if (parts.size() != 3) return std::nullopt;
    const auto day = SmallNumber(parts[0], 2);
    const auto month = SmallNumber(parts[1], 2);
    auto year = SmallNumber(parts[2], 4);
    if (!day || !month || !year) return std::nullopt;
    if (parts[2].size() <= 2) {
        // The century that puts the year within fifty years of now.
        const int threshold = currentYear - 50;
        *year += threshold / 100 * 100;
        if (*year < threshold) *year += 100;
    }
    // The month is tested before DaysInMonth, which indexes its table with it unchecked.
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
    return DayNumber(*year, *month, *day);
}

std::string FormatDayMonthYear(int dayNumber) {
    const CalendarDate date = CalendarDateOf(dayNumber);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", date.day, date.month, date.year);
    return buf;
}

int CurrentCalendarYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

}  // namespace quiralto
