// TFormCursosEmec: the e-MEC course list editor, shown modally from the
// launcher's menu "Cursos e-MEC". It lives as long as the launcher, so the
// last paste is remembered between showings.
#pragma once

#include <QDialog>
#include <memory>

#include "common/qt/bindings.h"
#include "common/qt/grid_view.h"
#include "common/qt/handler_runner.h"
#include "common/qt/qt_ui_port.h"
#include "launcher/emec_editor_form.h"

class QPushButton;

namespace quiralto::launcher {

class EmecEditorWindow : public QDialog {
    Q_OBJECT
public:
    // Tests pass their own dialogs; the program uses Qt's, centred over this window.
    EmecEditorWindow(SharedSettings& shared, const CampusTable& campi, UiPort* ui = nullptr, QWidget* parent = nullptr);
    ~EmecEditorWindow() override;

    EmecEditorForm& Form() { return *form_; }
    qt::GridView* Grid() { return grid_; }

public slots:
    // Every way of closing (the "Fechar" button, the title bar, Esc) asks about unsaved changes first.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<qt::QtUiPort> qtUi_;
    std::unique_ptr<EmecEditorForm> form_;
    qt::Bindings* bindings_;
    std::unique_ptr<qt::HandlerRunner> run_;
    qt::GridView* grid_ = nullptr;
};

}  // namespace quiralto::launcher
