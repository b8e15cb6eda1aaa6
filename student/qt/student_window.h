// Pelmora's main window: the RecordTable on the left, the tools' tabs on the right.
#pragma once

#include <optional>
#include <utility>

#include "common/qt/grid_view.h"
#include "common/qt/module_window.h"
#include "student/student_form.h"

class QPushButton;
class QSplitter;
class QTabWidget;

namespace quiralto::student {

class DetailPage;

class StudentWindow : public qt::ModuleWindow {
    Q_OBJECT
public:
    // Tests pass their own dialogs and folders; the program uses the desktop's.
    explicit StudentWindow(UiPort* ui = nullptr, const PlatformFolders* folders = nullptr, QWidget* parent = nullptr);

    StudentForm& Form() { return form_; }
    qt::GridView* MainGrid() { return mainGrid_; }
    QTabWidget* Tabs() { return tabs_; }
    DetailPage* Details() { return details_; }
    QPushButton* OpenButton() { return BtLerArqExport_; }

private:
    QWidget* BuildLeftSide();
    QWidget* BuildTopPanel();
    QWidget* BuildCleaningPanel();
    QWidget* BuildRightSide();
    void BuildMenu();

    StudentForm& form_;
    QSplitter* PairSplitter2_ = nullptr;
    QPushButton* BtLerArqExport_ = nullptr;
    qt::GridView* mainGrid_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    DetailPage* details_ = nullptr;
    // The main grid's cell whose edit already ran its editing's end.
    std::optional<std::pair<int, int>> editedCell_;
};

}  // namespace quiralto::student
