/*
 * Keeps a memo's lines behind a shared pointer and tells the subscribers of each change. Replacing
 * the whole text installs a new vector, while edits of single lines go through Own, so snapshots
 * taken earlier keep their lines either way.
 */
#include "common/memo_model.h"

#include "common/text_utils.h"

namespace quiralto {

std::string MemoModel::Text() const { return JoinLines(*lines_, "\r\n"); }

std::vector<std::string>& MemoModel::Own() {
    // A count above one means a snapshot still holds this vector, so the memo moves to a copy
    // before it is changed.
    if (lines_.use_count() > 1) lines_ = std::make_shared<std::vector<std::string>>(*lines_);
    return *lines_;
}

void MemoModel::Restore(const Snapshot& snapshot) {
    if (!snapshot || snapshot == lines_) return;
    // The cast drops const, but the snapshot still shares the vector, so Own copies it before the
    // next edit in place.
    lines_ = std::const_pointer_cast<std::vector<std::string>>(snapshot);
    Notify({MemoChange::Reset, 0});
}

void MemoModel::SetText(std::string_view text) { SetLines(SplitLines(text)); }

void MemoModel::SetLines(std::vector<std::string> lines) {
    lines_ = std::make_shared<std::vector<std::string>>(std::move(lines));
    Notify({MemoChange::Reset, 0});
}

void MemoModel::Clear() {
    if (lines_->empty()) return;
    lines_ = std::make_shared<std::vector<std::string>>();
    Notify({MemoChange::Reset, 0});
}

void MemoModel::Append(std::string line) {
    Own().push_back(std::move(line));
    Notify({MemoChange::Appended, LineCount() - 1});
}

void MemoModel::AppendLines(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    // Taken before the insertion: it is the index of the first new line.
    const int first = LineCount();
    std::vector<std::string>& own = Own();
    own.insert(own.end(), lines.begin(), lines.end());
    Notify({MemoChange::Appended, first});
}

void MemoModel::SetLine(int i, std::string text) {
    Own().at(static_cast<std::size_t>(i)) = std::move(text);
    Notify({MemoChange::Reset, 0});
}

void MemoModel::DeleteLine(int i) {
    std::vector<std::string>& own = Own();
    own.erase(own.begin() + i);
    Notify({MemoChange::Reset, 0});
}

bool MemoModel::Contains(std::string_view text) const {
    for (const auto& line : *lines_)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

int MemoModel::Subscribe(std::function<void(const MemoChange&)> listener) {
    listeners_.emplace_back(++lastId_, std::move(listener));
    return lastId_;
}

void MemoModel::Unsubscribe(int id) {
    // The entry stays in the list with an empty function, which Notify skips; the vector keeps its
    // size, and ids only count up.
    for (auto& [i, f] : listeners_)
        if (i == id) f = nullptr;
}

void MemoModel::Notify(const MemoChange& change) {
    for (auto& [id, f] : listeners_)
        if (f) f(change);
}

}  // namespace quiralto
