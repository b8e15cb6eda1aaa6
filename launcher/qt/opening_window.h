// TFormAbertura: the launcher's small window with one button per module.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>

#include "common/qt/bindings.h"
#include "common/qt/handler_runner.h"
#include "common/qt/qt_platform.h"
#include "common/qt/qt_ui_port.h"
#include "launcher/opening_form.h"
#include "launcher/qt/emec_editor_window.h"
#include "launcher/qt/qt_launcher_platform.h"

class QAction;
class QLabel;
class QPushButton;

namespace quiralto::launcher {

class OpeningWindow : public QMainWindow {
    Q_OBJECT
public:
    // Tests pass their own dialogs, folders and platform; the program uses the desktop's.
    explicit OpeningWindow(WebAddresses web, UiPort* ui = nullptr, const PlatformFolders* folders = nullptr,
                           LauncherPlatform* platform = nullptr, QWidget* parent = nullptr);
    ~OpeningWindow() override;

    OpeningForm& Form() { return *form_; }
    QPushButton* ModuleButton(ModuleIndex module) { return buttons_[module]; }
    QLabel* Logo() { return logo_; }
    QLabel* InstitutionLabel() { return lb_; }
    EmecEditorWindow* EmecEditor() { return editor_; }
    // A file given on the command line, after the window has started: handed to its module.
    void OpenGivenFile(const std::string& path);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildCentre();
    void BuildMenu();

    std::unique_ptr<qt::QtUiPort> qtUi_;
    std::unique_ptr<qt::QtPlatformFolders> qtFolders_;
    std::unique_ptr<OpeningForm> form_;
    // After the form: it goes first, so no answer of a request reaches a form that is gone.
    std::unique_ptr<QtLauncherPlatform> qtPlatform_;
    qt::Bindings* bindings_;
    std::unique_ptr<qt::HandlerRunner> run_;
    std::array<QPushButton*, kModuleCount> buttons_{};
    QLabel* logo_ = nullptr;
    QLabel* lb_ = nullptr;
    EmecEditorWindow* editor_ = nullptr;
    bool shown_ = false;
};

}  // namespace quiralto::launcher
