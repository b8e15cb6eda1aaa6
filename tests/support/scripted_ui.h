// A UiPort for tests: answers come from queues set up by the test, and
// everything shown is recorded.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/ui_port.h"

namespace quiralto::testing {

// What the desktop answers when the officer presses Esc or closes a question box.
inline constexpr Answer kEscape = Answer::Cancel;

struct Shown {
    enum Kind { Centered, Plain, WithButtons, TextQuestion };
    Kind kind;
    std::string text;
    std::string caption;
    Buttons buttons = Buttons::Ok;
};

class ScriptedUi : public UiPort {
public:
    // --- scripted answers, taken in order
    std::deque<Answer> answers;                            // CenteredMessage with Yes/No buttons
    std::deque<int> buttonAnswers;                         // AskWithButtons
    std::deque<std::optional<std::string>> textAnswers;    // AskText
    std::deque<std::optional<std::string>> openFiles;      // OpenFile
    std::deque<std::vector<std::string>> openFileLists;    // OpenFiles
    std::deque<std::optional<std::string>> saveFiles;      // SaveFile
    std::deque<std::optional<std::string>> folders;        // SelectFolder
    std::string clipboard;

    // --- what happened
    std::vector<Shown> shown;
    std::vector<std::string> unanswered;  // questions or dialogs with nothing scripted
    std::vector<FileDialogRequest> fileRequests;
    std::vector<std::string> openedUrls;
    int busyDepth = 0;
    int busyCalls = 0;
    int processEventsCalls = 0;

    // The texts shown, in order (questions and notices alike).
    std::vector<std::string> Texts() const;
    // The last text shown, or empty.
    std::string LastText() const;
    void Clear();

    Answer CenteredMessage(std::string_view text, std::string_view caption, Buttons buttons) override;
    void ShowMessage(std::string_view text) override;
    int AskWithButtons(std::string_view text, std::string_view caption, const std::vector<std::string>& buttons) override;
    std::optional<std::string> AskText(std::string_view prompt, std::string_view caption, std::string_view initial) override;
    std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
    std::vector<std::string> OpenFiles(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
    std::optional<std::string> SelectFolder(std::string_view initialFolder) override;
    std::string ClipboardText() override { return clipboard; }
    void SetClipboardText(std::string_view text) override { clipboard = std::string(text); }
    void SetBusy(bool busy) override;
    void ProcessEvents() override { ++processEventsCalls; }
    void OpenUrl(std::string_view url) override { openedUrls.emplace_back(url); }
};

}  // namespace quiralto::testing
