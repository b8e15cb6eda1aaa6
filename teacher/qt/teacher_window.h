// Tirvesk's main window: the RecordTable on the left, the tools' tabs on the right.
#pragma once

#include "common/qt/grid_view.h"
#include "common/qt/module_window.h"
#include "teacher/teacher_form.h"

class QPushButton;
class QSplitter;
class QTabWidget;

namespace quiralto::teacher {

class DetailPage;
class InepWindow;

class TeacherWindow : public qt::ModuleWindow {
    Q_OBJECT
public:
    // Tests pass their own dialogs and folders; the program uses the desktop's.
    explicit TeacherWindow(UiPort* ui = nullptr, const PlatformFolders* folders = nullptr, QWidget* parent = nullptr);
    ~TeacherWindow() override;

    TeacherForm& Form() { return form_; }
    qt::GridView* MainGrid() { return mainGrid_; }
    QTabWidget* Tabs() { return tabs_; }
    DetailPage* Details() { return details_; }
    InepWindow* Inep() { return inep_; }

private:
    QWidget* BuildLeftSide();
    QWidget* BuildTopPanel();
    QWidget* BuildRightSide();

    TeacherForm& form_;
    QSplitter* PairSplitter2_ = nullptr;
    qt::GridView* mainGrid_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    DetailPage* details_ = nullptr;
    InepWindow* inep_ = nullptr;
};

}  // namespace quiralto::teacher
