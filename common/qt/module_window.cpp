#include "common/qt/module_window.h"

#include <QCloseEvent>
#include <QTimer>

#include "common/form/module_frame.h"

namespace quiralto::qt {

WindowForm FrameWindowForm(ModuleFrame& frame) {
    return {
        .show = [&frame] { frame.FormShow(); },
        .close = [&frame] { return frame.FormClose(); },
        .position = &frame.Position,
        .closeRequested = &frame.CloseRequested,
    };
}

ModuleWindow::ModuleWindow(UiPort* ui, const PlatformFolders* folders, QWidget* parent) : QMainWindow(parent) {
    if (!ui) {
        qtUi_ = std::make_unique<QtUiPort>(this);
        ui = qtUi_.get();
    }
    if (!folders) {
        qtFolders_ = std::make_unique<QtPlatformFolders>();
        folders = qtFolders_.get();
    }
    ui_ = ui;
    folders_ = folders;
    bindings_ = new Bindings(this);
    run_ = std::make_unique<HandlerRunner>(*bindings_, *ui_);
    if (qtUi_) qtUi_->BeforeEvents = [this] { bindings_->Flush(); };
}

ModuleWindow::~ModuleWindow() {
    // The widgets and bindings show the form's models: they go first.
    delete takeCentralWidget();
    delete bindings_;
    form_.reset();
}

void ModuleWindow::AttachForm(WindowForm form) {
    attached_ = std::move(form);
    if (attached_.position) move(attached_.position->left, attached_.position->top);
    if (FlagProperty* requested = attached_.closeRequested) {
        // Asked from inside a handler: close once it has returned.
        requested->Subscribe([this, requested] {
            if (requested->Get()) QTimer::singleShot(0, this, &QWidget::close);
        });
    }
}

void ModuleWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    if (attached_.position) *attached_.position = {x(), y()};
    if (attached_.show) run_->Run(attached_.show);
    if (attached_.position) move(attached_.position->left, attached_.position->top);
}

void ModuleWindow::closeEvent(QCloseEvent* event) {
    if (attached_.position) *attached_.position = {x(), y()};
    bool mayClose = true;
    if (attached_.close && !run_->Run([&] { mayClose = attached_.close(); })) mayClose = false;
    if (mayClose) event->accept();
    else event->ignore();
}

}  // namespace quiralto::qt
