/*
 * Runs the census check on the frame's open table and turns the outcome into grid rows, a list of
 * counts and a CSV file. BtVerificarClick gathers the year, the rules and the shape, runs the
 * check, and only on success replaces the stored report, its shape and the name of the checked
 * file. ShowReport, the save button and the double-click all work from that stored state, so they
 * describe the last completed check, not the table as it is now. A previous file read by
 * BtAnteriorClick takes effect at the next check.
 */
#include "common/form/check_tab.h"

#include <algorithm>

#include "common/day_dates.h"
#include "common/file_io.h"
#include "common/form/long_run.h"
#include "common/form/memo_tools.h"
#include "common/form/module_frame.h"
#include "common/settings.h"
#include "common/text_utils.h"

namespace quiralto {

namespace {

constexpr std::string_view kNoTable = "Abra um arquivo de migração antes de verificar.";
constexpr std::string_view kNothingFound = "Nenhum problema encontrado no arquivo.";
constexpr std::string_view kNothingToSave = "Não há relatório a salvar: clique em \"Verificar\" primeiro.";
constexpr std::string_view kFileChanged =
    "Outro arquivo foi aberto depois da verificação: clique em \"Verificar\" de novo.";

// Any type other than the three listed counts as Student, which also makes ComparesPreviousYear
// true for it.
CheckModule ModuleOfHeader(std::string_view headerType) {
    if (headerType == "30") return CheckModule::Teacher;
    if (headerType == "20") return CheckModule::Course;
    if (headerType == "10") return CheckModule::Laboratory;
    return CheckModule::Student;
}

std::string ThousandsText(std::int64_t n) {
    std::string digits = std::to_string(n);
    // Going from right to left keeps the positions still to come valid: 1234567 becomes 1234.567
    // and then 1.234.567, while 999 gets no dot.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ".");
    return digits;
}

}  // namespace

CheckTab::CheckTab(ModuleFrame& frame)
    : sgVerificacao(6, 1, 0, 1), EdAnoCenso(std::to_string(CurrentCalendarYear() - 1)), frame_(frame) {
    // The titles stand in the order of CheckColumn, whose values index the cells that ShowReport
    // fills.
    sgVerificacao.SetRowCells(
        0, std::vector<std::string>{"Linha", "Registro", "Campo", "Nome do campo", "Valor", "Problema"});
    sgVerificacao.SetColWidths({50, 55, 50, 200, 110, 420});
}

bool CheckTab::ComparesPreviousYear() const {
    return ModuleOfHeader(frame_.profile.headerType) == CheckModule::Student;
}

CheckShape CheckTab::Shape() const {
    // The second layout grid goes into the shape only when the profile names a link layout;
    // otherwise the shape is built from sgParte1 alone.
    const bool twoLayouts = !frame_.profile.linkLayout.empty();
    return ShapeOf(ModuleOfHeader(frame_.profile.headerType), frame_.sgParte1, twoLayouts ? &frame_.SgParte2 : nullptr,
                   frame_.profile.layoutTitleRow);
}

// Each early return leaves the earlier report, shape and file name untouched, so a failed attempt
// does not cost the user the results already on show.
void CheckTab::BtVerificarClick() {
    // Row 0 of the table holds no record, so a single row means there is nothing to check.
    if (!frame_.TableLoaded() || frame_.Table.RowCount() <= 1) {
        frame_.ui.ShowMessage(kNoTable);
        return;
    }
    const auto year = ParseInt32(Trim(EdAnoCenso.Get()));
    if (!year || *year < 1990 || *year > 2999) {
        frame_.ui.ShowMessage("Ano do censo inválido: \"" + EdAnoCenso.Get() + "\". Informe o ano com quatro dígitos.");
        return;
    }
    // The rules are read at every check: the IT staff may have changed them.
    CheckRules rules;
    try {
        rules = ReadCheckRules(WithTrailingDelimiter(frame_.CommonSuiteFolder) + std::string(frame_.profile.rulesFile));
    } catch (const CheckRulesError& e) {
        frame_.ui.ShowMessage(e.what());
        return;
    }
    // Kept local until the check succeeds, because shape_ still belongs to the report on show.
    CheckShape shape = Shape();
    const std::vector<std::string> codes = EmecCodesOf(frame_.EmecCourses);

    CheckInput input;
    input.table = &frame_.Table;
    input.institutionCode = frame_.Shared.InstitutionCode;
    input.censusYear = *year;
    // An empty list goes in as null, here and for the previous links. The input holds only
    // addresses, so codes has to live until the check returns.
    input.emecCodes = codes.empty() ? nullptr : &codes;
    input.previousLinks = ComparesPreviousYear() && !previous_.empty() ? &previous_ : nullptr;
    CheckReport report;
    {
        // These objects end with the block, on the early return too, and so before any result is
        // shown. The panel is disabled first because the progress callback processes window events
        // in the middle of the check.
        BusyCursor busy(frame_.ui);
        DisabledPanel disabled(PanelEnabled);
        ProgressLabel progress(LbProgresso, frame_.Table.RowCount());
        input.progress = [&](std::int64_t done, std::int64_t) {
            progress.Show(done);
            frame_.ui.ProcessEvents();
        };
        try {
            report = RunCensusCheck(input, shape, rules);
        } catch (const CheckRulesError& e) {
            frame_.ui.ShowMessage(e.what());
            return;
        }
    }
    shape_ = std::move(shape);
    report_ = std::move(report);
    // The local shape ends with this call, so the report must point to the member, which lives as
    // long as report_ does. ShowReport and the CSV export use the report after this.
    report_.shape = &shape_;
    checked_ = true;
    checkedFile_ = frame_.CurrentFileName;
    ShowReport();
    // A TabIndex of -1 means the tab was given no place, and the current page stays.
    if (TabIndex >= 0) frame_.PageIndex.Set(TabIndex);
    if (report_.total == 0) frame_.ui.ShowMessage(kNothingFound);
}

void CheckTab::ShowReport() {
    {
        GridUpdate update(sgVerificacao);
        // Cutting back to the title row removes the findings of the check before.
        sgVerificacao.SetRowCount(1);
        // One buffer serves all rows; each pass assigns all six cells, so nothing carries over
        // from the finding before.
        std::vector<std::string> cells(6);
        for (const CheckFinding& f : report_.findings) {
            // A finding without a line gets a blank cell, which sgVerificacaoDblClick takes as
            // having no record to go to.
            cells[ColCheckLine] = f.line > 0 ? std::to_string(f.line) : std::string();
            cells[ColCheckType] = f.type;
            cells[ColCheckField] = f.field > 0 ? std::to_string(f.field) : std::string();
            cells[ColCheckFieldName] = report_.FieldName(f);
            cells[ColCheckValue] = f.value;
            cells[ColCheckProblem] = report_.ProblemText(f);
            sgVerificacao.AppendRow(cells);
        }
        sgVerificacao.SetCurrent(0, sgVerificacao.RowCount() > 1 ? 1 : 0);
    }
    std::vector<std::string> lines{"Problemas encontrados: " + ThousandsText(report_.total)};
    if (report_.total > static_cast<std::int64_t>(report_.findings.size()))
        lines.push_back("(a lista mostra os primeiros " +
                        ThousandsText(static_cast<std::int64_t>(report_.findings.size())) +
                        "; as contagens abaixo são de todos)");
    // Problems and counts are parallel lists, so their indexes are sorted instead of the lists
    // themselves. The stable sort keeps equal counts in their original order: counts 5, 12, 5 give
    // the order 1, 0, 2.
    std::vector<std::size_t> order(report_.problems.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return report_.counts[a] > report_.counts[b]; });
    for (const std::size_t i : order)
        if (report_.counts[i] > 0) lines.push_back(ThousandsText(report_.counts[i]) + "  " + report_.problems[i]);
    MmContagem.SetLines(std::move(lines));
    LbProgresso.Set("");
}

void CheckTab::BtSalvarRelatorioClick() {
    if (!checked_) {
        frame_.ui.ShowMessage(kNothingToSave);
        return;
    }
    // The suggested name comes from the checked file, even if another is open by now. Only the
    // last extension is cut: "a.b.txt" gives "a.b_Verificacao.csv".
    std::string name = FileNameOf(checkedFile_);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    const auto path = frame_.ui.SaveFile(
        {"Salvar relatório", "Relatório CSV|*.csv", frame_.MigrationFolder, name + "_Verificacao.csv"});
    if (!path) return;
    try {
        WriteFileAtomically(*path, CheckReportCsv(report_));
    } catch (const FileError& e) {
        frame_.ui.ShowMessage(e.what());
    }
}

void CheckTab::BtAnteriorClick() {
    const auto path = frame_.ui.OpenFile(
        {"Arquivo do censo anterior", std::string(frame_.profile.openMask), frame_.MigrationFolder, ""});
    if (!path) return;
    try {
        BusyCursor busy(frame_.ui);
        previous_ = ReadPreviousLinks(*path);
    } catch (const FileError& e) {
        // The file chosen before stays.
        frame_.ui.ShowMessage(e.what());
        return;
    }
    // Reached only after a successful read, so the name and the count in the label belong to the
    // links now held in previous_.
    previousName_ = FileNameOf(*path);
    LbAnterior.Set(previousName_ + " (" + ThousandsText(static_cast<std::int64_t>(previous_.size())) +
                   " vínculos abertos)");
}

void CheckTab::sgVerificacaoDblClick(int row) {
    if (row < 1 || row >= sgVerificacao.RowCount()) return;
    const auto line = ParseInt32(sgVerificacao.Cell(ColCheckLine, row));
    if (!line) return;  // a link of last year's file: no record of this one
    // Line numbers mean something only in the file they were found in; in another file they would
    // lead to an unrelated record.
    if (frame_.CurrentFileName != checkedFile_) {
        frame_.ui.ShowMessage(kFileChanged);
        return;
    }
    // Line 1 is the header, which the table does not hold.
    const int tableRow = std::max(1, *line - 1);
    StringGrid& table = frame_.Table;
    if (tableRow >= table.RowCount()) return;
    const int field = IntOr(sgVerificacao.Cell(ColCheckField, row));
    // A blank field cell, or a field past the table's columns, falls back to column 1, so the
    // cursor still reaches the record.
    const int col = field >= 1 && field < table.ColCount() ? field : 1;
    table.SetCurrent(col, tableRow);
    frame_.SelectCell(col, tableRow);
}

}  // namespace quiralto
