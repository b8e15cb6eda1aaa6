// The "Exercício" tab: teachers listed by situation and activity flags,
// teachers with undergraduate teaching and no course link, and the staff
// data added to the list ("Associar Departamento").
#pragma once

#include <array>

#include "common/form/title_sort.h"
#include "common/observable.h"
#include "common/string_grid.h"

namespace quiralto {
class ModuleFrame;
}

namespace quiralto::teacher {

class TeacherLookup;
struct StaffTables;

class ExerciseTab {
public:
    ExerciseTab(ModuleFrame& frame, TeacherLookup& lookup, StaffTables& staff);
    ExerciseTab(const ExerciseTab&) = delete;
    ExerciseTab& operator=(const ExerciseTab&) = delete;

    StringGrid SGResult;  // "Ord", "Nome", "CPF"
    TextProperty LbFiltro;
    IndexProperty CB24;  // 0 "1-Esteve em exercício", 1 "2-Não esteve em exercício"
    TextProperty CB24Text{"1-Esteve em exercício"};
    FlagProperty CBEnsino{true};    // "Ignorar Atuação em Ensino"
    FlagProperty CBProjetos{true};  // "Ignorar Atuação em Proj.  Gest."
    FlagProperty GBEnsinoEnabled{false};
    FlagProperty GBProjetosEnabled{false};
    FlagProperty BtCompararEnabled{true};
    FlagProperty BtAssociarEnabled{true};
    // The one-character filter boxes of fields 30 to 37.
    TextProperty LE29, LE30{"1"}, LE31, LE32, LE33, LE34{"1"}, LE35{"1"}, LE36;
    std::array<TextProperty*, 8> FilterBoxes() { return {&LE29, &LE30, &LE31, &LE32, &LE33, &LE34, &LE35, &LE36}; }

    void BtCompararClick();
    void CBEnsinoChange() { GBEnsinoEnabled.Set(!CBEnsino.Get()); }
    void CBProjetosChange() { GBProjetosEnabled.Set(!CBProjetos.Get()); }
    void BtAjudaClick();
    void Button7Click();
    void SGResultSelectCell(int row);
    void SGResultTitleClick(int col);
    void BtAssociarClick();

    // The result list emptied to its titles (the table was cleared).
    void ClearResult();

private:
    void FitColumns();

    ModuleFrame& frame_;
    TeacherLookup& lookup_;
    StaffTables& staff_;
    TitleSort sort_;
};

}  // namespace quiralto::teacher
