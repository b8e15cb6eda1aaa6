// "Depurar": the export reduced to one current row per student, with the
// INEP situation in column 2 and the race code beside the race text.
//
// The whole run is worked out before anything is written: a year, a
// workload or a situation it cannot use stops it with a message and the
// export stays as it was loaded, so the officer corrects the file and runs
// it again.
#include <algorithm>
#include <map>

#include "common/form/module_frame.h"
#include "common/form/row_edit.h"
#include "common/text_utils.h"
#include "student/metabase_codes.h"
#include "student/metabase_tab.h"
#include "student/student_lookup.h"

namespace quiralto::student {

namespace {

bool EndedInDatabase(std::string_view situation) { return situation == "4" || situation == "6"; }

}  // namespace

void MetabaseTab::BtDepurarClick() {
    std::string summary;
    try {
        summary = Depurar();
    } catch (const InputError& e) {
        frame_.ui.ShowMessage(e.what());
        return;
    }
    frame_.ui.CenteredMessage(summary, kAviso, Buttons::Ok);
}

std::string MetabaseTab::Depurar() {
    const std::vector<int> columns = RequireColumns({"DT_ANO_INGRES", "ST_ALUNO", "RACA"});
    const int yearColumn = columns[0];
    const int situationColumn = columns[1];
    const int raceColumn = columns[2];
    if (raceColumn == 0) throw InputError("A coluna RACA não pode ser a primeira da tabela do Metabase.");
    const int workloadColumn = MetaColumn("CH_CUMPRIDA");
    const int cpfColumn = MetaColumn("NU_CPF_ALUNO");
    const int courseColumn = MetaColumn("NM_CURSO");
    StringGrid& g = SGMetaBase;
    const auto id = [&](int r) { return g.Cell(0, r); };

    BusyCursor busy(frame_.ui);
    std::vector<char> drop(static_cast<std::size_t>(g.RowCount()), 0);
    const auto dropped = [&](int r) { return drop[static_cast<std::size_t>(r)] != 0; };

    // Rows marked by an earlier run, or without an identifier.
    std::vector<int> rows;
    for (int r = 1; r < g.RowCount(); ++r) {
        if (id(r).empty() || id(r) == "*") drop[static_cast<std::size_t>(r)] = 1;
        else rows.push_back(r);
    }

    // Of the entries of one student (consecutive rows, oldest first) the latest stays.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const int r = rows[i];
        const int year = YearOf(r, yearColumn);
        if (year > year_)
            throw InputError("Ano de ingresso " + ToString(year) + " não deve ser considerado. Corrigir!");
        const int next = rows[i + 1];
        if (id(next) != id(r)) continue;
        if (YearOf(next, yearColumn) < year)
            throw InputError("Ano de ingresso fora de ordem. Corrigir!\rOrdene por RA e ano de ingresso");
        drop[static_cast<std::size_t>(r)] = 1;
    }
    std::erase_if(rows, dropped);

    struct Row {
        std::string workload;
        std::string_view situation;
        std::string_view race;
    };
    std::vector<Row> out(rows.size());
    std::map<std::string_view, int> counts;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int r = rows[k];
        if (workloadColumn >= 0) {
            const auto workload = IntegerPartText(g.Cell(workloadColumn, r));
            if (!workload)
                throw InputError("Carga horária \"" + g.CellText(workloadColumn, r) +
                                 "\" não é um número. Corrigir!\rEx. RA: " + std::string(id(r)));
            out[k].workload = *workload;
        }
        const std::string_view text = g.Cell(situationColumn + 1, r);
        const std::string_view code = SituationCode(text);
        if (code == "*" && g.CellIs(situationColumn, r, "W")) drop[static_cast<std::size_t>(r)] = 1;
        if (Contains(text, "Inativo") && courseColumn >= 0 && g.CellIs(courseColumn, r, "ALUNO NAO REGULAR"))
            drop[static_cast<std::size_t>(r)] = 1;
        out[k].race = RaceCode(g.Cell(raceColumn, r));
        if (code.empty())
            throw InputError("Situação não encontrada! Corrigir!\rEx. RA: " + std::string(id(r)));
        ++counts[code];
        out[k].situation = code;
    }

    // Rows of one CPF: an entry that is not the last and ended in the
    // database (unlinked or graduated) goes; so does every entry that follows
    // one still open. Students without a CPF are not one another.
    if (cpfColumn >= 0) {
        // (CPF, row), sorted: the rows of one CPF together, in row order.
        std::vector<std::pair<std::string_view, int>> byCpf;
        for (int r : rows)
            if (!Trim(g.Cell(cpfColumn, r)).empty()) byCpf.emplace_back(g.Cell(cpfColumn, r), r);
        std::sort(byCpf.begin(), byCpf.end());
        for (std::size_t first = 0; first < byCpf.size();) {
            std::size_t end = first + 1;
            while (end < byCpf.size() && byCpf[end].first == byCpf[first].first) ++end;
            bool openAbove = false;
            for (std::size_t i = first; i < end; ++i) {
                const int r = byCpf[i].second;
                const bool ended = EndedInDatabase(g.Cell(situationColumn, r));
                if (openAbove || (ended && i + 1 < end)) drop[static_cast<std::size_t>(r)] = 1;
                openAbove = openAbove || !ended;
            }
            first = end;
        }
    }

    {
        GridUpdate update(g);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            RowEdit edit(g, rows[k]);
            if (workloadColumn >= 0) edit.Set(workloadColumn, out[k].workload);
            edit.Set(raceColumn - 1, out[k].race);
            edit.Set(2, out[k].situation);
            edit.Commit();
        }
        g.DeleteRowsWhere(drop);
    }
    ShowRowCount();
    PAtualizar.Set(true);

    const auto count = [&](std::string_view code) { return ToString(counts[code]); };
    std::string message = "Concluído com ST_Aluno e LT_Raça atualizados!\rCursando    : " + count("2") + "\r" +
                          "Mat.Trancada: " + count("3") + "\r" + "Desvinculado: " + count("4") + "\r" +
                          "Trans. Int. : " + count("5") + "\r" + "Formado     : " + count("6") + "\r" +
                          "Não Definido: " + count("*");
    if (counts["*"] > 0)
        message += "\rHá " + count("*") + " alunos com situação \"Não definido\" pendentes de renovação de matrícula." +
                   "\r" + "Aguardar o início do ano letivo (aprox. 40 dias)";
    return message;
}

}  // namespace quiralto::student
