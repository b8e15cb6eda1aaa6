// TFormAbertura: the launcher's small window with one button per module.
#pragma once

#include <array>
#include <memory>

#include "common/qt/module_window.h"
#include "launcher/opening_form.h"
#include "launcher/qt/emec_editor_window.h"
#include "launcher/qt/qt_launcher_platform.h"

class QAction;
class QLabel;
class QPushButton;

namespace quiralto::launcher {

class OpeningWindow : public qt::ModuleWindow {
    Q_OBJECT
public:
    // Tests pass their own dialogs, folders and platform; the program uses the desktop's.
    explicit OpeningWindow(WebAddresses web, UiPort* ui = nullptr, const PlatformFolders* folders = nullptr,
                           LauncherPlatform* platform = nullptr, QWidget* parent = nullptr);
    ~OpeningWindow() override;

    OpeningForm& Form() { return form_; }
    QPushButton* ModuleButton(ModuleIndex module) { return buttons_[module]; }
    QLabel* Logo() { return logo_; }
    QLabel* InstitutionLabel() { return lb_; }
    EmecEditorWindow* EmecEditor() { return editor_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildCentre();
    void BuildMenu();

    // Goes before the form (which the window base keeps): no answer of a request reaches a form that is gone.
    std::unique_ptr<QtLauncherPlatform> qtPlatform_;
    OpeningForm& form_;
    std::array<QPushButton*, kModuleCount> buttons_{};
    QLabel* logo_ = nullptr;
    QLabel* lb_ = nullptr;
    EmecEditorWindow* editor_ = nullptr;
};

}  // namespace quiralto::launcher
