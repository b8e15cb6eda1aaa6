// The e-MEC course list editor (TFormCursosEmec): the officer pastes the
// institution's course table copied from the e-MEC page, cleans it into one
// course per row with the CPC and ENADE grades in columns of their own, and
// saves it as the EmecCourseList that every module reads at start.
//
// EmecCourseList: UTF-8, comma-separated, CR LF line ends, the column titles
// first, 11 columns (0 code, 1 degree, 2 modality, 3 name, 4 place, 5 and 6
// further page columns, 7 "CPC", 8 "Ano", 9 "Enade", 10 "Ano"); a field with
// a space, a control character, a comma or a double quote is quoted
// (CsvField), and read back by the common reading rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/form/edit_history.h"
#include "common/observable.h"
#include "common/settings.h"
#include "common/string_grid.h"
#include "common/ui_port.h"
#include "launcher/campus_table.h"

namespace quiralto::launcher {

inline constexpr int kEmecColumns = 11;
inline constexpr std::string_view kEmecFilter = "Cursos do eMEC|*.csv";
inline constexpr std::string_view kUnsavedQuestion = "Tem dados não salvos, deseja salvar?";
inline constexpr std::string_view kNotEmecMessage =
    "O conteúdo não parece ser do eMEC!\rCopie desde do cabeçalho iniciando por \"Código\".";

struct Indicator {
    std::string grade;
    std::string year;
};

// A CPC or ENADE line of the copied page ("CPC: 4 (2019)"): accepted when it
// holds the label and no "-" (a missing grade is shown as a dash); the grade
// lies between ":" and "(", the year between "(" and ")", both trimmed.
std::optional<Indicator> ParseIndicatorLine(std::string_view label, std::string_view text);

class EmecEditorForm {
public:
    // `shared` holds "Dir eMEC" and "Arq eMEC"; the launcher writes them to
    // the settings file when the editor closes.
    EmecEditorForm(UiPort& ui, SharedSettings& shared, const CampusTable& campi);
    EmecEditorForm(const EmecEditorForm&) = delete;
    EmecEditorForm& operator=(const EmecEditorForm&) = delete;

    StringGrid SGMec;
    TextProperty StatusBar1;
    // "Depurar" cleans what "Colar" pasted; it waits for a paste.
    FlagProperty Button4Enabled;

private:
    // Any change to the list makes it unsaved; reading or writing it, saved.
    SavedState saved_{SGMec};

public:
    // Undo and redo of the changes to the list; the window makes every handler run a step.
    EditHistory History{SGMec, saved_};

    // Reloads the current EmecCourseList from disk, so the editor always starts from what is saved.
    void FormShow();
    // True when the window may close: nothing unsaved, or the officer saved or gave it up.
    bool FormCloseQuery();
    void Button1Click();  // "Ler Arquivo"
    void Button2Click();  // "Salvar Arquivo"
    void Button3Click();  // "Colar"
    void Button4Click();  // "Depurar"
    void Button6Click();  // "Apagar linha"
    // Ctrl+V in the grid: "Colar" and "Depurar" in one step.
    void SGMecCtrlV();
    void SGMecCellEdited(int col, int row, std::string_view text);
    // A click on a column title sorts the courses by it; a second click reverses the order.
    void SGMecTitleClick(int col);
    // The "Editar" menu.
    void Undo();
    void Redo();

    bool Saved() const { return saved_.TableSaved(); }

private:
    bool LoadList(const std::string& path);
    // The save dialog and the writing; false when cancelled or failed.
    bool SaveList();
    void ShowCount();

    UiPort& ui_;
    SharedSettings& shared_;
    const CampusTable& campi_;
    int sortCol_ = -1;
    bool sortDescending_ = false;
};

}  // namespace quiralto::launcher
