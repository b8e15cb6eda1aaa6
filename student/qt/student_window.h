// Pelmora's main window: the RecordTable on the left, the tools' tabs on the right.
#pragma once

#include <QMainWindow>
#include <memory>

#include "common/qt/bindings.h"
#include "common/qt/grid_view.h"
#include "common/qt/handler_runner.h"
#include "common/qt/qt_platform.h"
#include "common/qt/qt_ui_port.h"
#include "student/student_form.h"

class QPushButton;
class QSplitter;
class QTabWidget;

namespace quiralto::student {

class DetailPage;

class StudentWindow : public QMainWindow {
    Q_OBJECT
public:
    // Tests pass their own dialogs and folders; the program uses the desktop's.
    explicit StudentWindow(UiPort* ui = nullptr, const PlatformFolders* folders = nullptr, QWidget* parent = nullptr);
    ~StudentWindow() override;

    StudentForm& Form() { return *form_; }
    qt::GridView* MainGrid() { return mainGrid_; }
    QTabWidget* Tabs() { return tabs_; }
    DetailPage* Details() { return details_; }
    QPushButton* OpenButton() { return BtLerArqExport_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* BuildLeftSide();
    QWidget* BuildTopPanel();
    QWidget* BuildCleaningPanel();
    QWidget* BuildRightSide();
    void BuildMenu();

    std::unique_ptr<qt::QtUiPort> qtUi_;
    std::unique_ptr<qt::QtPlatformFolders> qtFolders_;
    std::unique_ptr<StudentForm> form_;
    qt::Bindings* bindings_;
    std::unique_ptr<qt::HandlerRunner> run_;
    QSplitter* PairSplitter2_ = nullptr;
    QPushButton* BtLerArqExport_ = nullptr;
    qt::GridView* mainGrid_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    DetailPage* details_ = nullptr;
    bool shown_ = false;
};

}  // namespace quiralto::student
