// The "Metabase" tab: the migration file cross-checked with the export of the
// institution's academic database (one CSV row per student and course
// entry, columns found by their titles), which fills in situations, race
// and completed workload, and reports the database's own faults.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/memo_model.h"
#include "common/observable.h"
#include "common/string_grid.h"
#include "student/area_table.h"
#include "student/student_lookup.h"

namespace quiralto::student {

inline constexpr std::string_view kMetabaseCaption = "Metabase - Alunos";
// The items of CBSit: the item's index + 1 is the INEP situation.
inline constexpr const char* kSituationItems[] = {
    "SITUAÇÃO",  "2-Cursando", "3-Matrícula trancada", "4-Desvinculado do curso", "5-Transferência Interna",
    "6-Formado", "7-Falecido",
};

class MetabaseTab {
public:
    MetabaseTab(ModuleFrame& frame, StudentLookup& lookup, const int& censusYear, const AreaTable& areas,
                MemoModel& errorReport);
    MetabaseTab(const MetabaseTab&) = delete;
    MetabaseTab& operator=(const MetabaseTab&) = delete;

    StringGrid SGMetaBase{1, 1, 0, 1};
    TextProperty GBMB{std::string(kMetabaseCaption)};
    FlagProperty PanelEnabled{true};  // the buttons, off while an export loads
    TextProperty EditRA1{"RA/CPF"};
    TextProperty EdResult;
    // "Atualizar", "Atualiza Cor/Raça" and their options work on a cleaned
    // export only: off until "Depurar" has run on the loaded one.
    FlagProperty PAtualizar{false};
    IndexProperty CBSit;
    TextProperty CBSitText{kSituationItems[0]};
    FlagProperty RBSobrescrever;
    TextProperty LBM;

    void Button2Click();   // "Ler Metabase"
    void Button16Click();  // "Salvar"
    void Button5Click();   // "Consulta Situação"
    void EditRA1Change();  // runs on every change of EditRA1
    void BtDepurarClick();
    void btCodigoeMECClick();
    void BtSitClick();     // "Atualizar"
    void Button18Click();  // "Atualiza Cor/Raça"
    void BtDesatualizarClick();
    void Button9Click();   // "Corrigir Base DAA"

    int MetaColumn(std::string_view title) const;
    // The first data row whose trimmed "NU_CPF_ALUNO" (byCpf) or "CD_ALUNO"
    // equals the key, -1 when none; with select it becomes the grid's current row.
    int FindMetaRow(std::string_view key, bool byCpf, bool select);
    // The student's current entry: from FindMetaRow down while the next row
    // has the same key and a year of entry not later than the academic year.
    // Throws InputError for a year that is not a number.
    int LatestMetaRow(std::string_view key, bool byCpf, bool select);

private:
    // The column of each title, or an InputError naming the first one missing.
    std::vector<int> RequireColumns(std::initializer_list<std::string_view> titles) const;
    int YearOf(int row, int yearColumn) const;
    int LatestFrom(int row, int keyColumn, int yearColumn) const;
    void ShowRowCount();
    // Cleans the export; returns the summary to show.
    std::string Depurar();
    void UpdateSituations();
    void UpdateRaces();

    ModuleFrame& frame_;
    StudentLookup& lookup_;
    const int& year_;  // the academic year of the census
    const AreaTable& areas_;
    MemoModel& errorReport_;  // the INEP error report memo, where the database's wrong rows go
};

}  // namespace quiralto::student
