// The one way the form logic talks to the person in front of the screen:
// questions, notices, file and folder dialogs, the clipboard, the hourglass
// cursor and letting the window breathe during long loops. The programs
// answer it with Qt; the tests with a scripted fake.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiralto {

enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Answer { None, Ok, Yes, No, Cancel };

struct FileDialogRequest {
    std::string title;          // empty: the platform's own title
    std::string filter;         // "Alunos|*.txt" or "A|*.txt|B|*.csv"
    std::string initialFolder;
    std::string fileName;       // proposed name
};

class UiPort {
public:
    virtual ~UiPort() = default;

    // Modal information dialog centred over the main window. "\r" in the
    // text starts a new line. Esc, or closing a question without a button,
    // gives Cancel (never No); closing a notice gives None.
    virtual Answer CenteredMessage(std::string_view text, std::string_view caption, Buttons buttons) = 0;
    // The plain notice: OK button, the program's title as caption.
    virtual void ShowMessage(std::string_view text) = 0;
    // A question with buttons of its own; the index of the button pressed, or -1.
    virtual int AskWithButtons(std::string_view text, std::string_view caption,
                               const std::vector<std::string>& buttons) = 0;
    // A line of text; nothing when cancelled.
    virtual std::optional<std::string> AskText(std::string_view prompt, std::string_view caption,
                                               std::string_view initial) = 0;

    virtual std::optional<std::string> OpenFile(const FileDialogRequest& request) = 0;
    // Several files; empty when cancelled.
    virtual std::vector<std::string> OpenFiles(const FileDialogRequest& request) = 0;
    // Asks before overwriting an existing file.
    virtual std::optional<std::string> SaveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> SelectFolder(std::string_view initialFolder) = 0;

    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(std::string_view text) = 0;

    // The hourglass cursor; calls nest.
    virtual void SetBusy(bool busy) = 0;
    // Lets the window repaint (labels, grids) and handle input during a long loop.
    virtual void ProcessEvents() = 0;
    virtual void OpenUrl(std::string_view url) = 0;
};

// Shows the hourglass for the life of the object, also when an error leaves the scope.
class BusyCursor {
public:
    explicit BusyCursor(UiPort& ui) : ui_(ui) { ui_.SetBusy(true); }
    ~BusyCursor() { ui_.SetBusy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    UiPort& ui_;
};

}  // namespace quiralto
