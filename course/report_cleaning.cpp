/*
 * Rewrites pasted vacancy reports in place, so that their courses can be matched with the offer
 * table. Each cleaning drops the rows with an empty first cell and then splits the course text
 * into name, shift and campus, two of them also into degree. The name rules step in at fixed
 * points for the special cases. AssignEmecCodes then puts a code column in front of a report and
 * fills it through OfferSearch, which expects name, shift and campus in columns 1 to 3 of the
 * offers. Row 0 holds the titles throughout.
 */
#include "course/report_cleaning.h"

#include <algorithm>

#include "common/text_utils.h"

namespace quiralto::course {

namespace {

constexpr std::string_view kEnDash = "\xE2\x80\x93";  // "–"

// Every occurrence of `part`, ignoring case, taken out of the text.
std::string Without(std::string_view text, std::string_view part) { return ReplaceAllIgnoreCase(text, part, ""); }

std::string FullTrimmed(std::string_view text) { return std::string(FullTrim(text)); }

// The grid has at least `count` columns.
void EnsureColumns(StringGrid& grid, int count) {
    if (grid.ColCount() < count) grid.SetColCount(count);
}

bool IsDistanceCampus(std::string_view campus) { return Trim(campus) == "EAD"; }

// One "-" at the end of the text goes.
std::string WithoutFinalDash(std::string_view text) {
    if (!text.empty() && text.back() == '-') text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

// The flags returned are indexed by the row numbers from before the deletion, so a caller can drop
// the same rows elsewhere. The title row is never flagged.
std::vector<char> DeleteEmptyCodeRows(StringGrid& grid) {
    std::vector<char> remove(static_cast<std::size_t>(grid.RowCount()), 0);
    bool any = false;
    for (int r = 1; r < grid.RowCount(); ++r) {
        if (!Trim(grid.Cell(0, r)).empty()) continue;
        remove[static_cast<std::size_t>(r)] = 1;
        any = true;
    }
    if (any) grid.DeleteRowsWhere(remove);
    return remove;
}

// The letter must match exactly, capitals included. An unknown one gives an empty view, which
// callers take as no shift. "VN" counts only for the vestibular report.
std::string_view ShiftOfLetter(std::string_view letter, bool vestibular) {
    if (letter == "M") return "Matutino";
    if (letter == "N") return "Noturno";
    if (letter == "V") return "Vespertino";
    if (letter == "W" || letter == "I") return "Integral";
    if (vestibular && letter == "VN") return "Integral";
    return {};
}

// ---------------------------------------------------------------- vestibular

void CleanVestibularReport(StringGrid& grid) {
    GridUpdate update(grid);
    DeleteEmptyCodeRows(grid);
    EnsureColumns(grid, 4);
    // The bracket's shift letter becomes its word: "(M-" gives "(Matutino-".
    for (int r = 1; r < grid.RowCount(); ++r) {
        const std::string name = grid.CellText(1, r);
        const std::string letter = TrimCopy(TextBetween(name, '(', '-'));
        const std::string_view shift = ShiftOfLetter(letter, /*vestibular=*/true);
        // A word already written out, such as "Noturno", is no letter, so cleaning the report
        // again leaves the name alone here.
        if (shift.empty()) continue;
        grid.SetCell(2, r, shift);
        grid.SetCell(1, r, Trim(ReplaceAllIgnoreCase(name, "(" + letter + "-", "(" + std::string(shift) + "-")));
    }
    grid.SetCell(2, 0, "Turno");
    // The bracket's shift word and campus leave the name for columns 2 and 3.
    for (int r = 1; r < grid.RowCount(); ++r) {
        if (IsDistanceCampus(grid.Cell(3, r))) continue;
        // "Direito (Noturno-Centro)" loses its shift and becomes "Direito (-Centro)", then its
        // campus and becomes "Direito (-)", and the last step leaves "Direito".
        std::string name = grid.CellText(1, r);
        std::string inner = TextBetween(name, '(', ')');
        // The brackets are put back because the searches below use them as end marks.
        if (!inner.empty()) inner = "(" + inner + ")";
        const std::string shift = TrimCopy(TextBetween(inner, '(', '-'));
        // A code of one or two letters that the first loop did not know is not taken for a shift
        // word and stays in the name.
        if (Utf8Length(shift) > 2) {
            grid.SetCell(2, r, shift);
            name = TrimCopy(Without(name, shift));
        }
        grid.SetCell(3, 0, "Campus");
        // A row cleaned before has no campus left in its name: it keeps the one it has.
        const std::string campus = TrimCopy(TextBetween(inner, '-', ')'));
        if (!campus.empty()) {
            grid.SetCell(3, r, campus);
            name = TrimCopy(Without(name, campus));
        }
        grid.SetCell(1, r, Trim(Without(name, "(-)")));
    }
}

// ---------------------------------------------------------------- "Aprova Paraná"

void CleanAprovaReport(StringGrid& grid, const NameRules& rules) {
    GridUpdate update(grid);
    DeleteEmptyCodeRows(grid);
    EnsureColumns(grid, 4);
    grid.SetCell(1, 0, "Turno");
    grid.SetCell(2, 0, "Campus");
    grid.SetCell(3, 0, "Grau");
    for (int r = 1; r < grid.RowCount(); ++r) {
        // "Pedagogia – Licenciatura (Noturno - Centro)" gives up the shift "Noturno", the campus
        // "Centro" and the degree "Licenciatura" in turn. The empty bracket and the dash at the
        // end then go, and "Pedagogia" is left.
        std::string text = grid.CellText(0, r);
        const std::string shift = FullTrimmed(TextBetween(text, '(', '-'));
        // Must come before the degree tests: with both words still in the text, the later test
        // would make the degree "Licenciatura".
        text = ReplaceAllIgnoreCase(text, "Bacharelado e Licenciatura", "Bacharelado");
        ReportLine line;
        line.shift = ReplaceAllIgnoreCase(shift, "Vespertino/Noturno", "Integral");
        // Takes out the shift as the report wrote it, since line.shift may already say "Integral"
        // instead.
        if (!shift.empty()) text = FullTrimmed(Without(text, shift));

        // Only the end of the text: a dash inside the course's name is no campus.
        line.campus = FullTrimmed(TextBetween(Utf8Tail(text, 17), '-', ')'));
        if (!line.campus.empty()) text = FullTrimmed(Without(text, line.campus));

        line.degree = FullTrimmed(TextBetween(text, '(', '-'));
        if (Contains(text, "Bacharelado")) line.degree = "Bacharelado";
        if (Contains(text, "Licenciatura")) line.degree = "Licenciatura";
        if (!line.degree.empty()) text = FullTrimmed(Without(text, line.degree));

        const std::string inner = TextBetween(text, '(', ')');
        if (!inner.empty()) text = Without(text, "(" + inner + ")");
        text = FullTrimmed(text);
        // Sizes are in bytes: the en dash takes three in UTF-8, so it ends the text when its
        // position plus 3 is the length.
        if (const std::size_t dash = text.find(kEnDash);
            dash != std::string::npos && dash + kEnDash.size() == text.size())
            text = FullTrimmed(std::string_view(text).substr(0, dash));

        line.name = ReplaceAll(WithoutFinalDash(Trim(text)), " - ", "-");
        ApplyNameRules(rules, RuleStep::Aprova, line);
        // Comes after the rules, so a name with "Tecn" ends without a degree even if a rule has
        // set one.
        if (Contains(line.name, "Tecn")) line.degree.clear();
        grid.SetCell(0, r, Trim(line.name));
        grid.SetCell(1, r, line.shift);
        grid.SetCell(2, r, line.campus);
        grid.SetCell(3, r, line.degree);
    }
}

// ---------------------------------------------------------------- remaining vacancies

void CleanRemainingReport(StringGrid& grid, const NameRules& rules) {
    GridUpdate update(grid);
    DeleteEmptyCodeRows(grid);
    // name, campus, vacancies, candidates become name, shift, campus, degree, vacancies, candidates.
    EnsureColumns(grid, 4);
    // The right-hand column goes in first, so that the second insertion still finds its place:
    // name, campus, vacancies becomes name, campus, new, vacancies and then name, new, campus,
    // new, vacancies.
    grid.InsertColumn(2);
    grid.InsertColumn(1);
    // Also cuts off whatever columns the report had beyond the sixth.
    grid.SetColCount(6);
    grid.SetCell(1, 0, "Turno");
    grid.SetCell(3, 0, "Grau");
    for (int r = 1; r < grid.RowCount(); ++r) {
        ReportLine line{FullTrimmed(grid.Cell(0, r)), {}, {}, grid.CellText(2, r)};
        // Distance courses keep their name as it is, and their new shift and degree cells stay
        // empty.
        if (IsDistanceCampus(line.campus)) continue;
        // The name ends with "-" and the shift letter; an accented letter there means it does not.
        if (!line.name.empty() && Utf8Tail(line.name, 2).size() < 3) {
            // "Direito - N" gives the shift "Noturno"; the last two characters go and then the
            // dash.
            line.shift = ShiftOfLetter(Utf8Tail(line.name, 1), /*vestibular=*/false);
            line.name = WithoutFinalDash(FullTrim(Utf8DropTail(line.name, 2)));
        }

        if (Contains(line.name, "Bacharelado")) line.degree = "Bacharelado";
        // Rules of this step can replace "Bacharelado", but a name that still has "Licenciatura"
        // or "Tecnologia" in it decides the degree after them.
        ApplyNameRules(rules, RuleStep::RemainingDegree, line);
        if (Contains(line.name, "Licenciatura")) line.degree = "Licenciatura";
        if (Contains(line.name, "Tecnologia")) line.degree = "Tecnologia";

        ApplyNameRules(rules, RuleStep::RemainingName, line);
        for (const std::string_view degree : {"Bacharelado", "Licenciatura"}) {
            // "Bacharelado em Química" becomes "Bacharelado- Química"; names with "Física" are
            // left as they are.
            const std::string phrase = std::string(degree) + " em";
            if (Contains(line.name, phrase) && !Contains(line.name, "Física"))
                line.name = TrimCopy(ReplaceAllIgnoreCase(line.name, phrase, std::string(degree) + "-"));
        }
        ApplyNameRules(rules, RuleStep::RemainingFinal, line);

        // The bracket goes only now, after the degree was read from it and the last rules have
        // seen it. The campus in column 2 is not rewritten.
        grid.SetCell(0, r, FullTrim(Without(line.name, "(Licenciatura)")));
        grid.SetCell(1, r, line.shift);
        grid.SetCell(3, r, line.degree);
    }
}

// ---------------------------------------------------------------- matching by name

OfferSearch::OfferSearch(const StringGrid& offers, const NameRules& rules) : offers_(offers), rules_(rules) {
    // The names are stripped of accents once here and not at each search. The title row is
    // included so that index and row number agree; the offers must not change while the search is
    // in use.
    plainNames_.reserve(static_cast<std::size_t>(offers.RowCount()));
    for (int r = 0; r < offers.RowCount(); ++r) plainNames_.push_back(RemoveAccents(offers.Cell(1, r)));
}

// Gives the row of the first offer that fits, or 0 for none, which is no clash because row 0 is
// the title.
int OfferSearch::FindCourseByName(std::string name, std::string_view degree, std::string_view shift,
                                  std::string_view campus) const {
    ReportLine line{std::move(name), std::string(degree), std::string(shift), std::string(campus)};
    // Only the name is taken back from the line; the degree, shift and campus compared below are
    // the ones passed in.
    ApplyNameRules(rules_, RuleStep::Search, line);
    const std::string plainName = RemoveAccents(line.name);
    const std::string plainDegree = RemoveAccents(degree);
    // Every text starts with an empty one, so without this check the first offer of the right
    // shift and campus would be taken.
    if (plainName.empty()) return 0;
    for (int r = 1; r < offers_.RowCount(); ++r) {
        const std::string& candidate = plainNames_[static_cast<std::size_t>(r)];
        // The offer's name may go on after the searched one, for example with the degree, which
        // the next check looks for when it is given.
        if (!candidate.starts_with(plainName)) continue;
        if (!plainDegree.empty() && !Contains(candidate, plainDegree)) continue;
        if (Trim(offers_.Cell(2, r)) == shift && Trim(offers_.Cell(3, r)) == campus) return r;
    }
    return 0;
}

std::vector<std::string> AssignEmecCodes(StringGrid& report, const StringGrid& offers, const NameRules& rules,
                                         bool trimValues) {
    GridUpdate update(report);
    // A report that already has its code column does not get a second one, so the codes can be
    // assigned again.
    if (report.Cell(0, 0) != "Código") {
        report.InsertColumn(0);
        report.SetCell(0, 0, "Código");
    }
    EnsureColumns(report, 5);
    const OfferSearch search(offers, rules);
    std::vector<std::string> notFound;
    for (int r = 1; r < report.RowCount(); ++r) {
        std::string values[4];  // name, shift, campus, degree
        for (int i = 0; i < 4; ++i)
            values[i] = trimValues ? FullTrimmed(report.Cell(i + 1, r)) : report.CellText(i + 1, r);
        // These names refer to the array's elements, so the changes for "EAD" reach the search and
        // the list of courses not found, but not the report.
        auto& [name, shift, campus, degree] = values;
        if (campus == "EAD") {
            shift = "Integral";
            degree.clear();
        }
        // Row 0 counts as false here and means not found; the report's code cell then stays as it
        // was.
        if (const int row = search.FindCourseByName(name, degree, shift, campus)) {
            report.SetCell(0, r, offers.Cell(0, row));
        } else {
            notFound.push_back(name + ", " + shift + ", " + degree + ", " + campus);
        }
    }
    return notFound;
}

}  // namespace quiralto::course
