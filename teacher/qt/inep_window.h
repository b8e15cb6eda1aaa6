// The "INEP" window, shown modally from the main window: INEP's list of
// teachers on the left, the institution's staff data on the right.
#pragma once

#include <QDialog>
#include <memory>

#include "common/qt/bindings.h"
#include "common/qt/grid_view.h"
#include "common/qt/handler_runner.h"
#include "common/qt/qt_ui_port.h"
#include "teacher/inep_form.h"

namespace quiralto::teacher {

class TeacherForm;

class InepWindow : public QDialog {
    Q_OBJECT
public:
    // Null `ui`: the desktop's dialogs, centred over this window.
    InepWindow(UiPort* ui, TeacherForm& form, QWidget* parent = nullptr);
    ~InepWindow() override;

    InepForm& Form() { return *inep_; }
    qt::GridView* List() { return list_; }
    qt::GridView* Staff() { return staff_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildListSide();
    QWidget* BuildStaffSide();

    std::unique_ptr<qt::QtUiPort> qtUi_;
    std::unique_ptr<InepForm> inep_;
    qt::Bindings* bindings_;
    std::unique_ptr<qt::HandlerRunner> run_;
    qt::GridView* list_ = nullptr;
    qt::GridView* staff_ = nullptr;
};

}  // namespace quiralto::teacher
