// The lines of a memo. The window shows them in a text view and writes the
// officer's typing back; handlers read and change them here.
#pragma once

#include <functional>
#include <memory>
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

// The lines are shared with the snapshots taken of them and copied at the
// first change after one, so a snapshot costs nothing until the memo changes.
class MemoModel {
public:
    using Snapshot = std::shared_ptr<const std::vector<std::string>>;

    const std::vector<std::string>& Lines() const { return *lines_; }
    int LineCount() const { return static_cast<int>(lines_->size()); }
    bool Empty() const { return lines_->empty(); }
    const std::string& Line(int i) const { return lines_->at(static_cast<std::size_t>(i)); }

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
        lines_ = std::make_shared<std::vector<std::string>>(std::move(lines));
        Notify({MemoChange::ViewEdited, 0});
    }

    // The lines as they are now; any change after it leaves the snapshot as it was.
    Snapshot Take() const { return lines_; }
    // The lines of a snapshot in place of the memo's.
    void Restore(const Snapshot& snapshot);

    void RequestScrollToEnd() { Notify({MemoChange::ScrollToEnd, 0}); }

    int Subscribe(std::function<void(const MemoChange&)> listener);
    void Unsubscribe(int id);

private:
    void Notify(const MemoChange& change);
    // The lines, copied first while a snapshot shares them.
    std::vector<std::string>& Own();
    std::shared_ptr<std::vector<std::string>> lines_ = std::make_shared<std::vector<std::string>>();
    std::vector<std::pair<int, std::function<void(const MemoChange&)>>> listeners_;
    int lastId_ = 0;
};

}  // namespace quiralto
