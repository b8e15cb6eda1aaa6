// Vandrel, the course module: the form logic of its main window.
//
// CourseForm is the module frame (common/form/module_frame.h) with the
// course's profile, and one object per tab: the course's details, the code
// search with its found-records memo, the course-name list; and the vacancy
// window's form, which lives as long as the program so that its tables keep
// what was pasted and computed in them however often its window is shown.
// The Qt windows (course/qt) only build widgets, bind them to these models
// and forward events.
#pragma once

#include <string>
#include <string_view>

#include "common/form/block_finder.h"
#include "common/form/module_frame.h"
#include "common/layout_table.h"
#include "common/migration_table.h"
#include "course/course_lookup.h"
#include "course/detail_view.h"
#include "course/names_tab.h"
#include "course/search_tab.h"
#include "course/vacancy_form.h"

namespace quiralto::course {

inline constexpr ModuleProfile kCourseProfile{
    .caption = "Quiralto: Módulo Curso",
    .section = "Curso",
    .folderName = "Curso",
    .headerType = "20",
    .blocks = {"21", ""},
    .countNoun = "Alunos",
    .mainLayout = kLayoutCourse21,
    .linkLayout = "",
    .writeRules = [](int fields21, int) { return CourseWriteRules(fields21); },
    .rulesFile = kRulesCourse,
    .openMask = "Cursos|*.txt",
    .questions =
        {
            .unsavedBeforeOpen = "Tem dados não salvos, deseja salvar?",
            .unsavedBeforeClose = "Deseja salvar os dados atuais antes de sair?",
            .clearAll = "Deseja apagar todos os dados!",
            .unsavedBeforeClear = "Tem dados não salvos, deseja salvar?",
            .foundMemoUnsaved = "",
            .foundMemoGuard = "Tem cursos extraídos não salvos, deseja salvar?",
        },
    .openAsksForFoundMemo = true,
    .readFailed = {"Erro de leitura. Confira o formato do arquivo!", "AVISO"},
    .openFailed = {"Erro: BtLerCursosClick", ""},
    .openFailureSaysWhy = true,
    .withoutLayouts = WithoutLayouts::StopStartUp,
    .errorsFolder = ErrorsFolderUse::Created,
};

// The tabs of the window, in order.
enum CourseTab : int { TabDetalhes = 0, TabBusca, TabNomes };

class CourseForm : public ModuleFrame {
public:
    CourseForm(UiPort& ui, const PlatformFolders& platform);

    // --- the RecordTable and the found-records memo under the form's names
    StringGrid& sgCurso = Table;
    StringGrid& SGCursosNomes = EmecCourses;
    MemoModel& MmErros = FoundMemo;

    // --- tabs and the vacancy window
    CourseLookup lookup;
    BlockFinder finder;
    DetailView detail;
    SearchTab search;
    NamesTab names;
    VacancyForm FormVagas;

    // --- handlers of the top panel and the main grid
    void BtLerCursosClick() { Open(); }
    void BtSalvarCursoClick() { Save(); }
    void BtLimparClick() { Clear(); }
    // "Ap. Vagas ": the vacancy window's total table into fields 7 to 38 of the course records.
    void BtApVagasClick();
    void sgCursoSelectCell(int col, int row) { detail.sgCursoSelectCell(col, row); }
    void sgCursoValidateEntry(int col, int row, const std::string& text) {
        detail.sgCursoValidateEntry(col, row, text);
    }
    void sgCursoTitleClick(int col);

    void SelectCell(int col, int row) override { detail.sgCursoSelectCell(col, row); }

protected:
    void AfterEmecList() override { names.ListLoaded(); }
    void AfterStartUp() override;
    void BeforeOpenDialog() override { names.LbFiltro.Set(""); }
    void AfterTableLoaded() override;
    void AfterUndoRedo() override;
    void AfterClear() override;
    bool SaveFoundMemo() override { return search.SaveMemo(); }

private:
    TitleSort sort_;
};

}  // namespace quiralto::course
