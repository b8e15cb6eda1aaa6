/*
 * Gathers the counts of the admission reports, offer by offer, into one table of totals. Each
 * tally matches report lines to rows of SGCurso by code and shift, collects its figures in columns
 * 4 and 5 there, then copies those columns to its own pair in SGTotal. Those two columns are
 * shared scratch space, cleared at the start of each tally, so they must be copied out before the
 * next one runs. Row r of SGTotal stands for the offer in row r of SGCurso; deletions, resizing
 * and sorting therefore treat both grids together.
 */
#include "course/vacancy_form.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_map>

#include "common/grid_text.h"
#include "common/text_utils.h"
#include "course/report_cleaning.h"

namespace quiralto::course {

namespace {

// A grid of the window: one title row, no fixed column.
void PrepareTable(StringGrid& grid, std::initializer_list<std::string_view> titles, std::vector<int> widths) {
    grid.SetColCount(static_cast<int>(titles.size()));
    grid.SetRowCount(1);
    grid.SetFixedRows(1);
    int col = 0;
    for (std::string_view title : titles) grid.SetCell(col++, 0, title);
    grid.SetColWidths(std::move(widths));
}

// The sum of two counts. A text that is no count is carried on instead, so
// that "Ap. Vagas " finds it and writes nothing rather than a total short of it.
std::string Sum(std::string_view a, std::string_view b) {
    // The first text that is no count wins and the other value is dropped: "12" and "abc" give
    // "abc", while "" and "5" give "5".
    const auto x = ReadCount(a);
    if (!x) return std::string(a);
    const auto y = ReadCount(b);
    if (!y) return std::string(b);
    return ToString(*x + *y);
}

}  // namespace

// Blank counts as 0, and an empty optional means the text is no count. With dots, "1.234" gives
// 1234 and "-1.234" gives -1234, but "12.34" and "1234.567" are refused, so a decimal is not taken
// for a larger whole number.
std::optional<std::int64_t> ReadCount(std::string_view cell) {
    const std::string_view text = FullTrim(cell);
    if (text.empty()) return 0;
    // Thousands separated by dots: groups of three digits after the first group of one to three.
    std::string digits;
    const std::vector<std::string_view> groups = Split(text, ".");
    if (groups.size() > 1) {
        std::string_view first = groups[0];
        // The sign is dropped from this view just to measure the group; the groups joined below
        // still carry it.
        if (!first.empty() && (first[0] == '-' || first[0] == '+')) first.remove_prefix(1);
        if (first.empty() || first.size() > 3) return std::nullopt;
        for (std::size_t i = 1; i < groups.size(); ++i)
            if (groups[i].size() != 3) return std::nullopt;
        for (std::string_view group : groups) digits += group;
        return ParseInt64(digits);
    }
    return ParseInt64(text);
}

// Rewrites a count without its dots, "1.234" as "1234". Blank stays blank rather than becoming 0,
// and a text that is no count is returned untouched so it remains visible.
std::string CountText(std::string_view cell) {
    if (FullTrim(cell).empty()) return {};
    const auto count = ReadCount(cell);
    return count ? ToString(*count) : std::string(cell);
}

VacancyForm::VacancyForm(UiPort& ui) : ui_(ui) {
    PrepareTable(SGCurso, {"CD_eMEC", "NM_CURSO", "TURNO", "NM_CAMPUS", "Vagas", "Candidatos"},
                 {70, 250, 80, 110, 55, 75});
    PrepareTable(SGSisu, {"CódigoCurso", "Curso", "Turno", "Grau", "Total de vagas", "Total deInscritos"},
                 {85, 250, 80, 90, 95, 110});
    PrepareTable(SGVestiba, {"LT_EMEC", "NM_CURSO_TURNO_RES", "", "", "TOTAL_VAGAS", "TOTAL_INSCRITOS"},
                 {70, 300, 80, 110, 90, 110});
    PrepareTable(SGApParana, {"CURSO/TURNO/CAMPUS", "AC", "CN", "PCD", "TOTAL", ""}, {330, 80, 110, 90, 60, 60});
    PrepareTable(SGRemanecente, {"CURSO", "Campus", " Vagas", "Inscritos", "\xC2\xA0", "Total deInscritos"},
                 {300, 110, 60, 70, 60, 110});
    PrepareTable(SGEspecial, {"", "", "", "", "", ""}, {250, 80, 110, 80, 80, 80});
    PrepareTable(SGDuracao, {"CódigoCurso", "Curso", "Grau", "Campus", "Duração", "Vinc. ABI"},
                 {85, 250, 90, 110, 60, 75});
    PrepareTable(SGTotal,
                 {"CD", "Turno", "VS", "CS", "VV", "CV", "TV", "TC", "VR", "CR", "VE", "CE", "Duração", "Vinc. ABI"},
                 {70, 80, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 60, 75});
}

// Replaces the offers with those just read, leaving their two work columns unset, and gives
// SGTotal a row for each before any tally can copy into it.
void VacancyForm::SetInstallationData(VacancyData data) {
    {
        GridUpdate update(SGCurso);
        SGCurso.SetRowCount(1);
        for (const CourseOffer& offer : data.offers.offers)
            SGCurso.AppendRow({offer.code, offer.name, offer.shift, offer.campus});
    }
    SizeTotalToOffers();
    substitutions_ = std::move(data.substitutions);
    rules_ = std::move(data.rules);
}

// ---------------------------------------------------------------- the steps of the tallies

int VacancyForm::FindCourseRow(std::string_view code, std::string_view shift) const {
    // An empty shift matches on the code alone, so the first offer of that code is taken. Row 0
    // holds the titles, which leaves 0 free to mean not found.
    for (int r = 1; r < SGCurso.RowCount(); ++r) {
        if (FullTrim(SGCurso.Cell(0, r)) == code && (shift.empty() || FullTrim(SGCurso.Cell(2, r)) == shift)) return r;
    }
    return 0;
}

void VacancyForm::CopyColumnToTotal(int source, int target) {
    GridUpdate update(SGTotal);
    for (int r = 1; r < SGCurso.RowCount() && r < SGTotal.RowCount(); ++r) {
        // The campus column decides here: a distance offer shows "EAD" in the totals whatever its
        // shift cell says.
        const bool distanceShift = source == 2 && SGCurso.Cell(3, r) == "EAD";
        SGTotal.SetCell(target, r, distanceShift ? std::string_view("EAD") : SGCurso.Cell(source, r));
        // Runs whichever column is being copied, after the cell is written, so an offer with "ABI"
        // in its name ends up marked even when the copy itself targets TotalAbiLink.
        if (Contains(SGCurso.Cell(1, r), "ABI")) SGTotal.SetCell(TotalAbiLink, r, "ABI");
    }
}

// Adds VS to VV and CS to CV, so 40 and 20 give a TV of 60. The remaining-vacancy columns take no
// part. A figure that is no count is carried into the total cell as it stands.
void VacancyForm::ComputeTotals() {
    GridUpdate update(SGTotal);
    SizeTotalToOffers();
    for (int r = 1; r < SGTotal.RowCount(); ++r) {
        SGTotal.SetCell(TotalTV, r, Sum(SGTotal.Cell(TotalVS, r), SGTotal.Cell(TotalVV, r)));
        SGTotal.SetCell(TotalTC, r, Sum(SGTotal.Cell(TotalCS, r), SGTotal.Cell(TotalCV, r)));
    }
}

void VacancyForm::SizeTotalToOffers() { SGTotal.SetRowCount(SGCurso.RowCount()); }

void VacancyForm::DeleteEmptyOfferRows() {
    std::vector<char> removed = DeleteEmptyCodeRows(SGCurso);
    // The flags are numbered by the old rows of SGCurso. They are fitted to SGTotal's own row
    // count first, since it may have fewer or more rows; extra rows are flagged as kept.
    removed.resize(static_cast<std::size_t>(SGTotal.RowCount()), 0);
    if (std::find(removed.begin(), removed.end(), 1) != removed.end()) SGTotal.DeleteRowsWhere(removed);
}

// Without this clearing, the tallies that add to columns 4 and 5 would start from the figures of
// the previous report.
void VacancyForm::ResetOfferWork(std::string_view title4, std::string_view title5) {
    GridUpdate update(SGCurso);
    SGCurso.SetCell(4, 0, title4);
    SGCurso.SetCell(5, 0, title5);
    for (int r = 1; r < SGCurso.RowCount(); ++r) {
        SGCurso.SetCell(4, r, "");
        SGCurso.SetCell(5, r, "");
    }
}

// Runs the steps common to the three count tallies; `apply` receives the report row and the offer
// row and writes the figures. The report must already hold the code in column 0 and the shift in
// column 2. `counts` names the report columns to be checked as numbers. Empty rows go first, so
// the line numbers in the message are those of the grid as it then stands.
template <typename Apply>
void VacancyForm::Tally(StringGrid& report, bool substitute, std::array<int, 2> counts, Apply apply) {
    DeleteEmptyCodeRows(report);
    DeleteEmptyOfferRows();
    ResetOfferWork("Vagas", "Candidatos");
    std::string missing, notNumbers;
    {
        GridUpdate update(SGCurso);
        for (int r = 1; r < report.RowCount(); ++r) {
            std::string code = TrimCopy(report.Cell(0, r));
            if (substitute) code = substitutions_.Substitute(code);
            const std::string shift = TrimCopy(report.Cell(2, r));
            if (const int offer = FindCourseRow(code, shift)) {
                // The figures are written even when one of them is no count; the check after it
                // just lists the cell for the message.
                apply(r, offer);
                for (int col : counts)
                    if (!ReadCount(report.Cell(col, r)))
                        notNumbers += "linha " + std::to_string(r) + ", " + report.CellText(col, 0) + ": \"" +
                                      report.CellText(col, r) + "\"\r";
            } else {
                missing += code + " " + report.CellText(1, r) + " " + shift + "\r";
            }
        }
    }
    if (!missing.empty()) ui_.ShowMessage("Não encontou o curso: \r" + missing);
    if (!notNumbers.empty())
        ui_.ShowMessage("Quantidades que não são números (corrija-as antes de \"Ap. Vagas \"):\r" + notNumbers);
    // CopyColumnToTotal stops at the shorter grid, so SGTotal needs a row for each offer before
    // the caller copies.
    SizeTotalToOffers();
}

// ---------------------------------------------------------------- tallies

void VacancyForm::BtSISUClick() {
    // A later line for the same offer takes the place of an earlier one.
    Tally(SGSisu, /*substitute=*/true, {4, 5}, [this](int line, int offer) {
        SGCurso.SetCell(4, offer, CountText(SGSisu.Cell(4, line)));
        SGCurso.SetCell(5, offer, CountText(SGSisu.Cell(5, line)));
    });
    // This tally also fills the code and shift columns of SGTotal; the vestibular and
    // remaining-vacancy tallies write just their own figures.
    CopyColumnToTotal(0, TotalCode);
    CopyColumnToTotal(2, TotalShift);
    CopyColumnToTotal(4, TotalVS);
    CopyColumnToTotal(5, TotalCS);
    ComputeTotals();
}

void VacancyForm::Button5Click() {
    // Cleaning must come before the tally, because it is what puts the shift in column 2. The flag
    // tells whether it is still pending.
    if (BtDepVestibaEnabled.Get()) BtDepVestibaClick();
    // Lines of the same offer add up: the poles of a distance course.
    Tally(SGVestiba, /*substitute=*/false, {4, 5}, [this](int line, int offer) {
        // The work cell starts blank, which Sum reads as 0: lines of 10 and 5 for one offer leave
        // 10, then 15.
        SGCurso.SetCell(4, offer, Sum(SGCurso.Cell(4, offer), SGVestiba.Cell(4, line)));
        SGCurso.SetCell(5, offer, Sum(SGCurso.Cell(5, offer), SGVestiba.Cell(5, line)));
    });
    CopyColumnToTotal(4, TotalVV);
    CopyColumnToTotal(5, TotalCV);
    ComputeTotals();
}

void VacancyForm::BtTRemanClick() {
    // The order matters: the code search expects the name, shift and campus in the columns the
    // cleaning gives them. The code column put in front then moves the counts from columns 4 and 5
    // to 5 and 6.
    if (BtDepRemanEnabled.Get()) BtDepRemanClick();
    if (BtCDEMECEnabled.Get()) BtCDEMECClick();
    // Cleaned and coded: 0 code, 1 name, 2 shift, 3 campus, 4 degree, 5 vacancies, 6 candidates.
    Tally(SGRemanecente, /*substitute=*/false, {5, 6}, [this](int line, int offer) {
        SGCurso.SetCell(4, offer, Sum(SGCurso.Cell(4, offer), SGRemanecente.Cell(5, line)));
        SGCurso.SetCell(5, offer, Sum(SGCurso.Cell(5, offer), SGRemanecente.Cell(6, line)));
    });
    CopyColumnToTotal(4, TotalVR);
    CopyColumnToTotal(5, TotalCR);
}

// Durations are matched by code alone, so each shift and campus of a course gets the same one.
// Columns 4 and 5 carry text here and are copied without being read as counts.
void VacancyForm::Button3Click() {
    DeleteEmptyCodeRows(SGDuracao);
    DeleteEmptyOfferRows();
    ResetOfferWork("Duração", "");
    std::unordered_map<std::string, int> firstRowOfCode;
    // Walking upwards lets the topmost row of a repeated code win: with the code in rows 3 and 7,
    // row 7 is stored first and row 3 replaces it.
    for (int r = SGDuracao.RowCount() - 1; r >= 1; --r) firstRowOfCode[std::string(FullTrim(SGDuracao.Cell(0, r)))] = r;
    {
        GridUpdate update(SGCurso);
        for (int r = 1; r < SGCurso.RowCount(); ++r) {
            const auto it = firstRowOfCode.find(std::string(FullTrim(SGCurso.Cell(0, r))));
            if (it == firstRowOfCode.end()) continue;
            SGCurso.SetCell(4, r, SGDuracao.Cell(4, it->second));
            SGCurso.SetCell(5, r, SGDuracao.Cell(5, it->second));
        }
    }
    SizeTotalToOffers();
    CopyColumnToTotal(4, TotalDuration);
    CopyColumnToTotal(5, TotalAbiLink);
}

// Clears the work columns and writes "0" in the empty cells of SGTotal below the titles, text
// columns included. Cells already filled keep their content.
void VacancyForm::Button1Click() {
    DeleteEmptyCodeRows(SGSisu);
    DeleteEmptyOfferRows();
    {
        GridUpdate update(SGCurso);
        for (int r = 1; r < SGCurso.RowCount(); ++r) {
            SGCurso.SetCell(4, r, "");
            SGCurso.SetCell(5, r, "");
        }
    }
    GridUpdate update(SGTotal);
    for (int r = 1; r < SGTotal.RowCount(); ++r) {
        for (int c = 0; c < SGTotal.ColCount(); ++c) {
            if (SGTotal.Cell(c, r).empty()) SGTotal.SetCell(c, r, "0");
        }
    }
}

// ---------------------------------------------------------------- cleanings and codes

void VacancyForm::BtDepVestibaClick() {
    // Lowered so that Button5Click does not clean again; a paste into this grid raises it.
    BtDepVestibaEnabled.Set(false);
    CleanVestibularReport(SGVestiba);
}

void VacancyForm::BtDepAprovaClick() { CleanAprovaReport(SGApParana, rules_); }

void VacancyForm::BtCDEMEC_PRClick() { AssignCodes(SGApParana, /*trimValues=*/true); }

void VacancyForm::BtDepRemanClick() {
    BtDepRemanEnabled.Set(false);
    CleanRemainingReport(SGRemanecente, rules_);
}

void VacancyForm::BtCDEMECClick() {
    BtCDEMECEnabled.Set(false);
    // Offers without a code are dropped before the search, so a line cannot be matched to a row
    // that has no code to give.
    DeleteEmptyOfferRows();
    AssignCodes(SGRemanecente, /*trimValues=*/false);
}

void VacancyForm::AssignCodes(StringGrid& report, bool trimValues) {
    const std::vector<std::string> notFound = AssignEmecCodes(report, SGCurso, rules_, trimValues);
    // The list stays on the clipboard for the officer to paste elsewhere.
    std::string clipboard, message;
    for (const std::string& line : notFound) {
        clipboard += line + "\r\n";
        message += line + "\r";
    }
    // The clipboard is replaced on each run, and becomes empty when every line was found.
    ui_.SetClipboardText(clipboard);
    if (!notFound.empty()) ui_.ShowMessage("Não localizados: \r" + message);
}

// ---------------------------------------------------------------- every table

void VacancyForm::GridPaste(StringGrid& grid) {
    // Keeps the paste inside the existing columns: in a grid of six, column 8 becomes 5 and -1
    // becomes 0. The inner max covers a grid without columns, where the upper bound would fall
    // below the lower one. The row is kept below the titles.
    const int col = std::clamp(grid.Col(), 0, std::max(grid.ColCount() - 1, 0));
    const int row = std::max(grid.Row(), grid.FixedRows());
    PasteTabTextAt(grid, ui_.ClipboardText(), col, row, ui_);
    // A report pasted again brings its shift letters back into the names: it needs its cleaning
    // again, or its evening lines would count for the first offer of their code.
    if (&grid == &SGVestiba) BtDepVestibaEnabled.Set(true);
}

void VacancyForm::GridTitleClick(StringGrid& grid, int col) {
    // Sorting one of these two grids must move the other's rows the same way, or the totals would
    // stand beside the wrong offers. Other grids are sorted alone.
    StringGrid* alongside = &grid == &SGCurso ? &SGTotal : &grid == &SGTotal ? &SGCurso : nullptr;
    // Each grid has its own sort state, created at its first title click.
    sorts_[&grid].Click(grid, col, CompareNumbersThenText, alongside);
}

}  // namespace quiralto::course
