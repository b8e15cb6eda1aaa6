// TFormVagas: the window "Vagas & Inscritos", shown modally from Vandrel's
// button "Vagas ". The tables live in the form (VacancyForm), which lives as
// long as the program: closing the window keeps them as they are.
#pragma once

#include <QDialog>
#include <memory>

#include "common/qt/bindings.h"
#include "common/qt/grid_view.h"
#include "common/qt/handler_runner.h"
#include "common/qt/qt_ui_port.h"
#include "course/vacancy_form.h"

class QBoxLayout;
class QPushButton;
class QTabWidget;

namespace quiralto::course {

class VacancyWindow : public QDialog {
    Q_OBJECT
public:
    // Tests pass their own dialogs; the program uses Qt's, centred over this window.
    explicit VacancyWindow(VacancyForm& form, UiPort* ui = nullptr, QWidget* parent = nullptr);
    ~VacancyWindow() override;

    VacancyForm& Form() { return form_; }
    QTabWidget* Tabs() { return tabs_; }
    // The view of one of the form's tables.
    qt::GridView* ViewOf(const StringGrid& grid) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    qt::GridView* AddGrid(QBoxLayout* layout, StringGrid& grid, const char* objectName);
    QPushButton* AddButton(QBoxLayout* layout, const char* objectName, const char* caption,
                           void (VacancyForm::*handler)());
    QWidget* BuildTopPanel();
    QWidget* BuildOfferSide();
    QWidget* BuildReportTabs();
    // The designed size, or the screen's room when that is smaller.
    void FitToScreen();

    VacancyForm& form_;
    std::unique_ptr<qt::QtUiPort> qtUi_;
    qt::Bindings* bindings_;
    std::unique_ptr<qt::HandlerRunner> run_;
    QTabWidget* tabs_ = nullptr;
    std::vector<qt::GridView*> views_;
    bool fitted_ = false;
};

}  // namespace quiralto::course
