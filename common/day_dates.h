// Dates as the suite's tables write them: "day/month/year" text and the
// day numbers of spreadsheet exports (day 0 is 30 December 1899, so 45000
// is 15 March 2023).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quiralto {

// The day number of a calendar date (no check of the date).
int DayNumber(int year, int month, int day);
struct CalendarDate {
    int year, month, day;
};
CalendarDate CalendarDateOf(int dayNumber);

// "d/m/y" with one or two digits for the day and the month, blanks around
// allowed. A year of one or two digits falls within fifty years of
// `currentYear` (75 → 1975 and 24 → 2024 in 2025); three or four are taken
// as written. Nothing when the text is not a valid date.
std::optional<int> ParseDayMonthYear(std::string_view text, int currentYear);
// "dd/mm/yyyy".
std::string FormatDayMonthYear(int dayNumber);

int CurrentCalendarYear();

}  // namespace quiralto
