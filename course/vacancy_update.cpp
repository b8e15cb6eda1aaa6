/*
 * Turns the rows of the total table into field values of the course records, in three passes. The
 * first pairs offers with course rows and checks their shifts, the second checks the figures, and
 * only the third writes to the table. Both checks return early, so a stopped update leaves each
 * course record as it was. The last pass builds a row's fields in memory and hands them over in
 * one edit, which is how the result learns whether anything changed.
 */
#include "course/vacancy_update.h"

#include <array>

#include "common/form/grid_index.h"
#include "common/form/row_edit.h"
#include "common/text_utils.h"
#include "course/vacancy_form.h"

namespace quiralto::course {

namespace {

constexpr int kFirstVacancyField = 7;
constexpr int kLastVacancyField = 38;
// Must stay in step with ShiftBlockStart. Each block has eight fields, so the last runs from 31 to
// 38, kLastVacancyField.
constexpr std::array<int, 4> kBlockStarts = {7, 15, 23, 31};

// The course record an offer fills: the first of its code that is not extinct; 0 when none.
int CourseRowOf(const StringGrid& table, const ColumnIndex& byCode, std::string_view code) {
    for (int row : byCode.Rows(code)) {
        // Rows start at 1 below the title row, which leaves 0 free to mean that no course was
        // found.
        if (table.Cell(4, row) != "1") return row;
    }
    return 0;
}

}  // namespace

int ShiftBlockStart(std::string_view shift) {
    if (shift == "Matutino") return 7;
    if (shift == "Vespertino") return 15;
    if (shift == "Noturno") return 23;
    if (shift == "Integral") return 31;
    return 0;
}

VacancyUpdate ApplyVacancyTotals(StringGrid& table, const StringGrid& total) {
    VacancyUpdate result;
    const ColumnIndex byCode(table, 2, 1, /*trimmed=*/false);
    // Offers that are applied, with their course rows. An offer whose shift
    // is no shift stops the update before anything changes.
    std::vector<std::pair<int, int>> applied;  // total row, course row
    for (int g = 1; g < total.RowCount(); ++g) {
        const std::string_view shift = total.Cell(TotalShift, g);
        // Skipped before the shift check: "EAD" has no block, so ShiftBlockStart would give 0 and
        // stop the whole update.
        if (shift == "EAD") continue;
        const int course = CourseRowOf(table, byCode, total.Cell(TotalCode, g));
        // An offer without a course to fill is passed over before its shift is looked at, so an
        // odd shift there stops nothing.
        if (course == 0) continue;
        if (ShiftBlockStart(shift) == 0) {
            result.unknownShiftCode = total.CellText(TotalCode, g);
            result.stopped = true;
            return result;
        }
        applied.emplace_back(g, course);
    }
    // Every figure written is a number, or nothing is written: a total silently short of a
    // count is worse than none.
    for (const auto& [g, course] : applied) {
        const std::string_view link = total.Cell(TotalAbiLink, g);
        const bool entryArea = link == "ABI";
        // "ABI", other text that is no number, and 0 all count as not linked.
        const bool linked = ParseInt64(link).value_or(0) != 0;
        // The flags mirror the `zero` and `empty` arguments of `figure` below: a cell that will be
        // replaced by "0" or left out may hold any text. Change both together.
        for (const auto& [col, written] :
             {std::pair{TotalTV, !linked}, std::pair{TotalVR, !entryArea}, std::pair{TotalVE, !entryArea},
              std::pair{TotalTC, !linked}, std::pair{TotalCR, !entryArea}, std::pair{TotalCE, !entryArea}}) {
            if (!written || ReadCount(total.Cell(col, g))) continue;
            result.notNumbers.push_back(total.CellText(TotalCode, g) + " " + total.CellText(TotalShift, g) + " " +
                                        total.CellText(col, 0) + ": \"" + total.CellText(col, g) + "\"");
        }
    }
    if (!result.notNumbers.empty()) {
        result.stopped = true;
        return result;
    }

    GridUpdate update(table);
    // Columns are numbered like fields, so field 38 needs 39 columns.
    if (!applied.empty() && table.ColCount() <= kLastVacancyField) table.SetColCount(kLastVacancyField + 1);
    std::vector<std::vector<int>> offersOfRow(static_cast<std::size_t>(table.RowCount()));
    // Offers are added in total-table order; when two share a course and a shift, the later one
    // overwrites the block.
    for (const auto& [g, course] : applied) offersOfRow[static_cast<std::size_t>(course)].push_back(g);

    for (int r = 1; r < table.RowCount(); ++r) {
        // Each field is set once, to its final text: a run that repeats the
        // last one changes nothing.
        std::array<std::string, kLastVacancyField - kFirstVacancyField + 1> fields{};
        const auto field = [&fields](int f) -> std::string& {
            return fields[static_cast<std::size_t>(f - kFirstVacancyField)];
        };
        const std::vector<int>& offers = offersOfRow[static_cast<std::size_t>(r)];
        if (!offers.empty()) {
            // Set before the offers are applied, so that a shift on offer can replace its "0" with
            // "1".
            for (int start : kBlockStarts) field(start) = "0";
        }
        for (int g : offers) {
            const std::string_view link = total.Cell(TotalAbiLink, g);
            const bool entryArea = link == "ABI";
            const bool linked = ParseInt64(link).value_or(0) != 0;
            const auto figure = [&](int col, bool zero, bool empty) -> std::string {
                if (empty) return {};
                return zero ? std::string("0") : CountText(total.Cell(col, g));
            };
            // Cannot be 0 here, since the first pass stopped on unknown shifts; 0 would index
            // before the start of `fields`. For "Noturno" the block is 23 to 30: "1" in 23, the
            // duration in 24, total vacancies in 25.
            const int start = ShiftBlockStart(total.Cell(TotalShift, g));
            field(start) = "1";
            field(start + 1) = total.Cell(TotalDuration, g);
            field(start + 2) = figure(TotalTV, false, linked);
            field(start + 3) = figure(TotalVR, entryArea, false);
            field(start + 4) = figure(TotalVE, entryArea, false);
            field(start + 5) = figure(TotalTC, false, linked);
            field(start + 6) = figure(TotalCR, entryArea, false);
            field(start + 7) = figure(TotalCE, entryArea, false);
        }
        RowEdit edit(table, r);
        // Fields no offer filled are still empty strings, so this also clears what an earlier run
        // left in them.
        for (int f = kFirstVacancyField; f <= kLastVacancyField; ++f) edit.Set(f, field(f));
        if (!offers.empty()) edit.Set(1, "21");
        if (edit.Commit()) result.changed = true;
    }
    return result;
}

std::string StoppedMessage(const VacancyUpdate& update) {
    // The two reasons never occur together, because an unknown shift returns before any figure is
    // checked.
    if (update.notNumbers.empty()) return "Curso não encontrado: " + update.unknownShiftCode;
    std::string message = "Quantidades da tabela TOTAL que não são números (nada foi gravado nos cursos):";
    for (const std::string& line : update.notNumbers) message += "\r" + line;
    return message;
}

}  // namespace quiralto::course
