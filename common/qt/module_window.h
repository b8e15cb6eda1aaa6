// The main window of every program: the set-up they share. The window makes
// the desktop's dialogs and folders (tests pass their own), owns the form
// and the bindings of its widgets, runs every handler through one
// HandlerRunner, starts the form at the first show, asks it before closing,
// closes when the form asks, and restores and keeps the window's position.
// Files from the desktop go to the form: the one the program was given on
// its command line, once started, and a file dropped anywhere on the window.
#pragma once

#include <QMainWindow>
#include <QRect>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "common/observable.h"
#include "common/qt/bindings.h"
#include "common/qt/handler_runner.h"
#include "common/qt/qt_platform.h"
#include "common/qt/qt_ui_port.h"
#include "common/settings.h"

class QSplitter;

namespace quiralto {
class ModuleFrame;
}

namespace quiralto::qt {

// What the window asks of its form.
struct WindowForm {
    std::function<void()> show;              // start-up, at the first show
    std::function<bool()> close;             // true when the window may close
    WindowPosition* position = nullptr;      // restored at show, kept current at close; null: left alone
    FlagProperty* closeRequested = nullptr;  // the form asks the window to close itself
    // A file from the desktop (given on the command line, dropped on the
    // window); null: the window takes none.
    std::function<void(const std::string& path)> openFile;
    // The undo history every handler run is a step of, and the menu's two
    // handlers; null: the window has no "Editar" menu.
    EditHistory* history = nullptr;
    std::function<void()> undo;
    std::function<void()> redo;
};

// Where a window goes on a screen's available area: its size fitted to the
// area, then moved as little as needed to lie wholly on it (a position
// stored on a larger or a second screen, or the designed place on a small one).
QRect FitInto(const QRect& wanted, const QRect& available);

// The answers of a module frame (FormShow, FormClose, Position, CloseRequested, OpenGivenFile, History).
WindowForm FrameWindowForm(ModuleFrame& frame);

class ModuleWindow : public QMainWindow {
    Q_OBJECT
public:
    // Null `ui` or `folders`: the desktop's.
    ModuleWindow(UiPort* ui, const PlatformFolders* folders, QWidget* parent = nullptr);
    ~ModuleWindow() override;

    UiPort& Ui() { return *ui_; }
    const PlatformFolders& Folders() { return *folders_; }
    Bindings& Bind() { return *bindings_; }
    HandlerRunner& Run() { return *run_; }
    // True when the window shows the desktop's dialogs (not a test's).
    bool DesktopDialogs() const { return qtUi_ != nullptr; }
    // Hands a file from the desktop to the form, as a handler (never while
    // another runs, never once the form asked to close).
    void OpenGivenFile(const std::string& path);

protected:
    // Makes the window's form; it lives as long as the window and goes after
    // every widget bound to it.
    template <typename Form, typename... Args> Form& MakeForm(Args&&... args) {
        auto form = std::make_unique<Form>(std::forward<Args>(args)...);
        Form& made = *form;
        form_ = std::shared_ptr<void>(std::move(form));
        return made;
    }
    // The designed size, and the two sides of the window (the table and the
    // tools) side by side, the left one `leftWidth` wide, neither collapsible.
    QSplitter* SplitWindow(QSize designed, int leftWidth, QWidget* left, QWidget* right);
    // Connects the window to its form (after MakeForm); moves the window to its position.
    void AttachForm(WindowForm form);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Moves the window to the form's position, on the screen it falls on (or
    // the window's own), within that screen's available area.
    void MoveToPosition();

    std::unique_ptr<QtUiPort> qtUi_;
    std::unique_ptr<QtPlatformFolders> qtFolders_;
    UiPort* ui_;
    const PlatformFolders* folders_;
    std::shared_ptr<void> form_;
    WindowForm attached_;
    Bindings* bindings_;
    std::unique_ptr<HandlerRunner> run_;
    bool shown_ = false;
};

}  // namespace quiralto::qt
