// The "Atualiza" tab: one field updated in every record of a type, or in the
// records of a list of students (each with its own value, with the side rules
// of the field), and the installation's moves of area-of-entry students
// ("Casos específicos").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/observable.h"
#include "common/string_grid.h"
#include "student/area_table.h"
#include "common/form/row_edit.h"
#include "common/form/title_sort.h"
#include "student/student_lookup.h"

namespace quiralto::student {

// Which record of a listed student a group update writes into.
enum class RecordKind { Personal /* record 41 */, Course /* record 42 */ };

// Columns of the group list SGCorrigir.
enum GroupListColumn : int { ColKey = 0, ColValue = 1, ColOutcome = 2 };

// Field choices of the group update.
inline const std::vector<std::string> kPersonalFieldChoices{
    "07 - Cor/Raça", "08 - Nacionalidade", "11 - País de origem", "", ""};
inline const std::vector<std::string> kCourseFieldChoices{
    "05 - Pólo EAD",       "07 - Situação",       "26 - Mobilidade no país", "27 - Mobilidade Internacional",
    "49 - Bolsa Pesquisa", "51 - Bolsa Extensão", "53 - Bolsa Monitoria",    "55 - Bolsa Estágio",
    ""};
inline constexpr std::string_view kChooseField = "Selecione o campo";

// The field number of a choice: its first three characters read as a whole number.
std::optional<int> FieldNumberOf(std::string_view choice);

// What else changes in a student's record 42 once a group update wrote
// `value` into `field`: a grant marks its activity and the extracurricular
// flag, a mobility its kind, a graduation the workload.
void ApplyCourseSideRules(RowEdit& record, int field, std::string_view value);

// A pasted list: with a "[" in the first key every key becomes the text
// between its brackets; the rows are sorted by key; each key is kept once
// and empty keys are dropped.
void CleanPastedKeys(StringGrid& list);

class UpdateTab {
public:
    UpdateTab(ModuleFrame& frame, StudentLookup& lookup, const int& censusYear);

    // --- "Atualizar os campos de todos os alunos no arquivo de migração"
    TextProperty EdRegistro{"41"};
    TextProperty EdCampo;
    TextProperty EdAtual;  // empty: every record of the type
    TextProperty EdValor;
    void BtAtualizarClick();

    // --- "Atualizar para um grupo de alunos"
    StringGrid SGCorrigir;  // "RA/CPF", "Valor do campo", "Resultado"
    IndexProperty CBDadosPessoais{-1};
    TextProperty CBDadosPessoaisText{std::string(kChooseField)};
    IndexProperty CBCampoCurso{-1};
    TextProperty CBCampoCursoText{std::string(kChooseField)};
    FlagProperty BtAtualizarPessoaisEnabled;
    FlagProperty BtAtualizarCursoEnabled;
    FlagProperty Panel11Enabled{true};
    TextProperty LB2;  // "Proc.: "
    TextProperty LB3;  // "Casos Atualizados: "

    // The update buttons follow the choices by themselves; these are the
    // handlers of the choices' change events.
    void CBDadosPessoaisChange();
    void CBCampoCursoChange();
    void BtAtualizarPessoaisClick();
    void BtAtualizarCursoClick();
    void BtFromClipboardClick();  // "Colar Dados"
    void Button14Click();         // "Ler Arquivo"
    void Button4Click();          // "Limpar Valores"
    void SGCorrigirTitleClick(int col);
    // Cleans the keys and values of the list; true when its keys are CPFs
    // (decided by the first key).
    bool NormalizeGroupList();
    // Writes each listed student's value into `field` and marks the list
    // rows with the outcome.
    void GroupUpdate(int field, RecordKind kind, bool keysAreCpf);

    // --- "Casos específicos": one button per entry of the area-of-entry table
    AreaTable Areas;
    TextProperty LbAreas;  // what went wrong reading the table; empty when nothing did
    // Moves the year's entrants of the entry's area-of-entry courses to its specific course.
    void BtABIClick(const AreaEntry& entry);
    // "Corrigir ABIs": the licentiate fields of the specific courses' students emptied.
    void Button17Click();

private:
    void UpdateChosenField(const TextProperty& choice, RecordKind kind);
    void LoadAreaTable();

    ModuleFrame& frame_;
    StudentLookup& lookup_;
    const int& year_;  // the academic year of the census

    TitleSort sort_;
};

}  // namespace quiralto::student
