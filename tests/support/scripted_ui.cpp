/*
 * Plays the user in tests. Each question is first recorded, then answered from the front of its
 * own queue; when that queue is empty, the question goes to unanswered and the caller gets a
 * neutral reply such as Answer::None, -1 or nullopt. A test can thus compare what was shown with
 * what it scripted, and find questions it did not expect.
 */
#include "tests/support/scripted_ui.h"

namespace quiralto::testing {

namespace {

// Empty means nothing was scripted. In the queues of optional strings the result is nested, so a
// scripted nullopt, a cancelled dialog, still counts as an answer and is not listed as unanswered.
template <typename T> std::optional<T> Take(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    T v = std::move(queue.front());
    queue.pop_front();
    return v;
}

}  // namespace

std::vector<std::string> ScriptedUi::Texts() const {
    std::vector<std::string> texts;
    for (const auto& s : shown) texts.push_back(s.text);
    return texts;
}

std::string ScriptedUi::LastText() const { return shown.empty() ? std::string() : shown.back().text; }

// Forgets only these three records; answers still queued, opened addresses and the busy counters
// stay.
void ScriptedUi::Clear() {
    shown.clear();
    unanswered.clear();
    fileRequests.clear();
}

Answer ScriptedUi::CenteredMessage(std::string_view text, std::string_view caption, Buttons buttons) {
    shown.push_back({Shown::Centered, std::string(text), std::string(caption), buttons});
    // A notice with only an OK button takes nothing from the queue, so scripts list answers for
    // real questions alone.
    if (buttons == Buttons::Ok) return Answer::Ok;
    if (auto a = Take(answers)) return *a;
    unanswered.emplace_back(text);
    return Answer::None;
}

void ScriptedUi::ShowMessage(std::string_view text) { shown.push_back({Shown::Plain, std::string(text), {}}); }

int ScriptedUi::AskWithButtons(std::string_view text, std::string_view caption, const std::vector<std::string>&) {
    shown.push_back({Shown::WithButtons, std::string(text), std::string(caption)});
    if (auto a = Take(buttonAnswers)) return *a;
    unanswered.emplace_back(text);
    return -1;
}

std::optional<std::string> ScriptedUi::AskText(std::string_view prompt, std::string_view caption, std::string_view) {
    shown.push_back({Shown::TextQuestion, std::string(prompt), std::string(caption)});
    if (auto a = Take(textAnswers)) return *a;
    unanswered.emplace_back(prompt);
    return std::nullopt;
}

std::optional<std::string> ScriptedUi::OpenFile(const FileDialogRequest& request) {
    fileRequests.push_back(request);
    if (auto a = Take(openFiles)) return *a;
    unanswered.push_back("OpenFile " + request.filter);
    return std::nullopt;
}

std::vector<std::string> ScriptedUi::OpenFiles(const FileDialogRequest& request) {
    fileRequests.push_back(request);
    if (auto a = Take(openFileLists)) return *a;
    unanswered.push_back("OpenFiles " + request.filter);
    return {};
}

std::optional<std::string> ScriptedUi::SaveFile(const FileDialogRequest& request) {
    fileRequests.push_back(request);
    if (auto a = Take(saveFiles)) return *a;
    unanswered.push_back("SaveFile " + request.filter);
    return std::nullopt;
}

std::optional<std::string> ScriptedUi::SelectFolder(std::string_view initialFolder) {
    // A folder request is kept among the file requests, with only its initial folder filled in.
    fileRequests.push_back({"", "", std::string(initialFolder), ""});
    if (auto a = Take(folders)) return *a;
    unanswered.push_back("SelectFolder");
    return std::nullopt;
}

void ScriptedUi::SetBusy(bool busy) {
    // The depth is back at 0 once each start has had its end; busyCalls counts starts only.
    busyDepth += busy ? 1 : -1;
    if (busy) ++busyCalls;
}

}  // namespace quiralto::testing
