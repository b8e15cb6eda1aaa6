/*
 * Counts what the records of the open table hold and writes the result to a single memo. The
 * summary, the undeclared-race list and the vacancy-field counts each replace that memo's lines,
 * so just the latest is on show. TallyTable gathers the summary's figures in one pass, and
 * SummaryLines turns them into text without touching the window. The year is held by reference, so
 * a changed census year counts from the next refresh.
 */
#include "student/summary_tab.h"

#include "common/form/module_frame.h"
#include "common/text_utils.h"
#include "student/student_lookup.h"

namespace quiralto::student {

namespace {

struct Tally {
    int situation[8] = {};  // by situation code, 2 to 7
    int entrants = 0;
    int parfor = 0;
    int parforEntrants = 0;
    int distance = 0;
    int extension = 0;
    int research = 0;
    int monitoring = 0;
    int internship = 0;
    int national = 0;
    int international = 0;
    int undeclaredRace = 0;
    int socialSupport = 0;
    int indigenous = 0;
};

// Field k of a decoded row (empty past its last stored field).
std::string_view Field(const std::vector<std::string_view>& fields, int k) {
    return k < static_cast<int>(fields.size()) ? fields[static_cast<std::size_t>(k)] : std::string_view{};
}

// Race is counted on records 41, once per student, and everything else on records 42, once per
// course link: a student with two links in situation 2 adds 2 to that situation but at most 1 to a
// race figure.
Tally TallyTable(const StringGrid& table, int year) {
    Tally t;
    const std::string yearText = std::to_string(year);
    std::vector<std::string_view> f;
    for (int r = 1; r < table.RowCount(); ++r) {
        const std::string_view type = table.Cell(1, r);
        if (type == "41") {
            const std::string_view race = table.Cell(7, r);
            t.undeclaredRace += race == "0";
            t.indigenous += race == "5";
            continue;
        }
        if (type != "42") continue;
        table.RowCells(r, f);
        const int situation = IntOr(Field(f, 7));
        // The range check also protects the array, which has eight slots: a code such as 12 would
        // write past its end.
        if (situation >= 2 && situation <= 7) ++t.situation[situation];
        // The year may stand anywhere in the field: for 2023, "012023" counts as an entrant.
        const bool entrant = Contains(Field(f, 13), yearText);
        const bool parfor = Field(f, 10) == "1";
        t.entrants += entrant;
        t.parfor += parfor;
        // Both conditions must hold on the same link; two links of one student that meet one each
        // do not count.
        t.parforEntrants += parfor && entrant;
        t.national += Field(f, 25) == "1";
        t.international += Field(f, 25) == "2";
        t.extension += Field(f, 51) == "1";
        t.research += Field(f, 49) == "1";
        t.monitoring += Field(f, 53) == "1";
        t.internship += Field(f, 55) == "1";
        // Any text in field 5 counts, unlike the neighbouring fields, which must hold an exact
        // code.
        t.distance += !Field(f, 5).empty();
        t.socialSupport += Field(f, 40) == "1";
    }
    return t;
}

}  // namespace

std::vector<std::string> SummaryLines(const StringGrid& table, int year) {
    const Tally t = TallyTable(table, year);
    const auto line = [](const char* label, int count) { return label + std::to_string(count); };
    return {
        line("2 – Cursando: ", t.situation[2]),
        line("3 – Matrícula trancada: ", t.situation[3]),
        line("4 – Desvinculado do curso: ", t.situation[4]),
        line("5 - Transferência Interna: ", t.situation[5]),
        line("6 – Formados: ", t.situation[6]),
        line("7 – Falecidos: ", t.situation[7]),
        "",
        "",
        line("    Matriculados/Ativos : ", t.situation[2] + t.situation[3]) + " (Situacão 2 e 3)",
        line("    Formados: ", t.situation[6]),
        line("    Ingressantes: ", t.entrants),
        line("    PARFOR: ", t.parfor),
        line("    PARFOR Ingressante: ", t.parforEntrants),
        line("    EAD: ", t.distance),
        line("    Bolsa Extensao : ", t.extension),
        line("    Bolsa Pesquisa : ", t.research),
        line("    Bolsa Monitoria: ", t.monitoring),
        line("    Bolsa Estágio  : ", t.internship),
        line("    Mobilidade Nacional: ", t.national),
        line("    Mobilidade Internacional: ", t.international),
        line("    Não declarou cor/raça: ", t.undeclaredRace),
        line("    Apoio Social: ", t.socialSupport),
        line("    Indígena: ", t.indigenous),
    };
}

void SummaryTab::RefreshSummary() {
    const StringGrid& table = frame_.Table;
    // This cell belongs to the title row, which numbers the fields once a file is loaded. While it
    // is empty the memo keeps its lines.
    if (table.Cell(1, 0).empty()) return;
    MmSituacao.SetLines(SummaryLines(table, year_));
}

void SummaryTab::BtCorRacaClick() {
    const StringGrid& table = frame_.Table;
    std::vector<std::string> ras;
    for (int r = 1; r < table.RowCount(); ++r) {
        if (!table.CellIs(1, r, "41")) continue;
        // "6" is "information not available": not declared either.
        const int race = IntOr(table.Cell(7, r));
        // The summary's figure takes only the text "0", so the two totals can differ: three
        // students with 0 and two with 6 give 5 here and 3 there.
        if (race == 0 || race == 6) ras.emplace_back(table.Cell(2, r + 1));
    }
    // Taken before the move below, after which the size of ras can no longer be relied on.
    const std::size_t count = ras.size();
    MmSituacao.SetLines(std::move(ras));
    frame_.ui.ShowMessage("Total de não declarados :" + std::to_string(count));
}

void SummaryTab::Button8Click() {
    constexpr int kFirst = 60;
    constexpr int kLast = 72;
    const StringGrid& table = frame_.Table;
    // One slot per field with both ends included, 13 in all: field 60 is slot 0 and field 72 is
    // slot 12.
    int counts[kLast - kFirst + 1] = {};
    std::vector<std::string_view> f;
    for (int r = 1; r < table.RowCount(); ++r) {
        if (!table.CellIs(1, r, "42")) continue;
        table.RowCells(r, f);
        for (int k = kFirst; k <= kLast; ++k) {
            const std::string_view value = Field(f, k);
            // Both an empty field and "0" mean not filled. One record can add to several fields,
            // so the counts do not sum to a number of links.
            counts[k - kFirst] += !value.empty() && value != "0";
        }
    }
    std::vector<std::string> lines;
    // Every field gets its line even at zero, so a table without records 42 shows thirteen zeros.
    for (int k = kFirst; k <= kLast; ++k)
        lines.push_back("Campo " + std::to_string(k) + ": " + std::to_string(counts[k - kFirst]));
    MmSituacao.SetLines(std::move(lines));
}

}  // namespace quiralto::student
