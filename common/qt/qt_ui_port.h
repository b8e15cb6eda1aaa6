// The UiPort of the programs: Qt dialogs centred over the main window.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "common/ui_port.h"

namespace quiralto::qt {

class QtUiPort : public UiPort {
public:
    // `window` centres the dialogs and gives the program's title to plain notices.
    explicit QtUiPort(QWidget* window);

    // Runs before events are processed (the window writes pending typing into its models).
    std::function<void()> BeforeEvents;

    Answer CenteredMessage(std::string_view text, std::string_view caption, Buttons buttons) override;
    void ShowMessage(std::string_view text) override;
    int AskWithButtons(std::string_view text, std::string_view caption,
                       const std::vector<std::string>& buttons) override;
    std::optional<std::string> AskText(std::string_view prompt, std::string_view caption,
                                       std::string_view initial) override;
    std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
    std::vector<std::string> OpenFiles(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
    std::optional<std::string> SelectFolder(std::string_view initialFolder) override;
    std::string ClipboardText() override;
    void SetClipboardText(std::string_view text) override;
    void SetBusy(bool busy) override;
    void ProcessEvents() override;
    void OpenUrl(std::string_view url) override;

private:
    QPointer<QWidget> window_;
    QElapsedTimer sinceEvents_;
};

// "Alunos|*.txt|Todos|*.*" as a Qt file-dialog filter.
QString DialogFilter(std::string_view filter);
// The extension a saved name gets from the filter at `index`: "txt" for
// "Arquivo|*.txt", empty for "*.*".
QString FilterExtension(std::string_view filter, int index);

}  // namespace quiralto::qt
