// Osmirane, the laboratory module: the form logic of its main window.
//
// LaboratoryForm is the module frame (common/form/module_frame.h) with the
// laboratory's profile, its steps of start-up, open and clear, and one object
// per tab; each reaches the rest of the window through the frame only. The
// Qt window (laboratory/qt) builds the widgets, binds them to these models
// and forwards events.
#pragma once

#include <string>
#include <string_view>

#include "common/form/module_frame.h"
#include "common/layout_table.h"
#include "laboratory/associate_tab.h"
#include "laboratory/course_link_tab.h"
#include "laboratory/courses_tab.h"
#include "laboratory/detail_view.h"
#include "laboratory/lab_records.h"

namespace quiralto::laboratory {

// The tabs, in their order on the window.
enum LabTab : int { TabDetalhes = 0, TabCursos = 1, TabLabPorCurso = 2, TabPesquisar = 3, TabAssociar = 4 };

inline constexpr std::string_view kUnsavedQuestion = "Tem dados não salvos, deseja salvar?";

inline MigrationWriteRules LaboratoryRules(int, int) { return LaboratoryWriteRules(); }

inline constexpr ModuleProfile kLaboratoryProfile{
    .caption = "Quiralto:  Laboratório",
    .section = "Laboratorio",
    .folderName = "Laboratorio",
    .designedPosition = {79, 58},  // centred on a 1366 x 768 screen
    .headerType = "10",
    .blocks = kLabBlocks,
    .countNoun = "Laboratóris",
    .mainLayout = kLayoutLaboratory11,
    .linkLayout = "",
    .layoutTitleRow = false,
    .writeRules = &LaboratoryRules,
    .rulesFile = kRulesLaboratory,
    .openMask = "Laboratório|*.txt",
    // Opening another file and closing ask only over changes to the table.
    .questions =
        {
            .unsavedBeforeOpen = kUnsavedQuestion,
            .unsavedBeforeClose = kUnsavedQuestion,
            .clearAll = "",
            .unsavedBeforeClear = kUnsavedQuestion,
            .foundMemoUnsaved = "",
        },
    .readFailed = {"Erro ao abrir o arquivo! Incompatível!", "Erro"},
    .openFailed = {"Erro: Certifique se o arquivo não está aberto em outro aplicativo.", ""},
    .withoutLayouts = WithoutLayouts::GoOn,
    .errorsFolder = ErrorsFolderUse::None,
    .startTab = TabCursos,
    .openSetsMigrationFolder = false,
};

class LaboratoryForm : public ModuleFrame {
public:
    LaboratoryForm(UiPort& ui, const PlatformFolders& platform);

    // --- top panel and the RecordTable
    StringGrid& sgLab = Table;

    // --- tabs
    DetailView detail;
    CoursesTab courses;
    CourseLinkTab links;
    AssociateTab associate;

    StringGrid& sgCursosEmec = EmecCourses;

    // --- handlers of the window and its top panel
    void BtLerCursosClick() { Open(); }
    void BtSalvarCursoClick() { Save(); }
    void BtLimparClick() { Clear(); }

    void SelectCell(int col, int row) override { detail.sgLabSelectCell(col, row); }

protected:
    // Unlike the other modules nothing is asked after a mere open; only cells
    // edited and not saved bring the question.
    bool UnsavedBeforeClose() const override { return TableLoaded() && !MigrationSaved(); }
    void AfterEmecList() override;
    void AfterStartUp() override;
    void UpgradeTable(const OpenedFile& file) override;
    void AfterTableLoaded() override;
    void AfterClear() override;
};

}  // namespace quiralto::laboratory
