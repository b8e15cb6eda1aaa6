// The lines of a memo. The window shows them in a text view and writes the
// officer's typing back; handlers read and change them here.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quiralto {

struct MemoChange {
    enum Kind {
        Reset,        // any change: the view reloads all lines
        Appended,     // lines were added at the end, from line `first` on
        ScrollToEnd,  // the view moves to the end and puts the caret after the last character
        ViewEdited,   // the officer changed the text in the view (the view has it already)
    };
    Kind kind = Reset;
    int first = 0;
};

class MemoModel {
public:
    const std::vector<std::string>& Lines() const { return lines_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    bool Empty() const { return lines_.empty(); }
    const std::string& Line(int i) const { return lines_.at(static_cast<std::size_t>(i)); }

    // The lines joined by CR LF.
    std::string Text() const;
    // CR LF, LF and a lone CR each end a line.
    void SetText(std::string_view text);
    void SetLines(std::vector<std::string> lines);
    void Clear();
    void Append(std::string line);
    void AppendLines(const std::vector<std::string>& lines);
    void SetLine(int i, std::string text);
    void DeleteLine(int i);
    // True when some line contains the text.
    bool Contains(std::string_view text) const;

    // The officer's text from the view; listeners other than the view react to it.
    void SetLinesFromView(std::vector<std::string> lines) {
        lines_ = std::move(lines);
        Notify({MemoChange::ViewEdited, 0});
    }

    void RequestScrollToEnd() { Notify({MemoChange::ScrollToEnd, 0}); }

    int Subscribe(std::function<void(const MemoChange&)> listener);
    void Unsubscribe(int id);

private:
    void Notify(const MemoChange& change);
    std::vector<std::string> lines_;
    std::vector<std::pair<int, std::function<void(const MemoChange&)>>> listeners_;
    int lastId_ = 0;
};

}  // namespace quiralto
