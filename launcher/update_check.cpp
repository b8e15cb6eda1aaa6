/*
 * Checks for a newer release with two timers that share AnswerText. Timer1 fires once and requests
 * the server's announcement, whose callback stores the body in AnswerText. TimerVersao keeps
 * reading that text and, once it announces a higher release, stops and asks whether to open the
 * download page.
 */
#include "launcher/update_check.h"

#include <vector>

#include "common/text_utils.h"

namespace quiralto::launcher {

namespace {

// Splits at "-" outside double quotes; a part that opens with a double quote
// runs to its closing quote ("" inside stands for one) and loses the quotes.
std::vector<std::string> SplitParts(std::string_view text) {
    // There is at least one part, even for empty text, and a final "-" adds an empty one: "a-"
    // gives "a" and "". Text after a closing quote joins the same part.
    std::vector<std::string> parts;
    std::size_t i = 0;
    while (true) {
        std::string part;
        if (i < text.size() && text[i] == '"') {
            for (++i; i < text.size(); ++i) {
                if (text[i] != '"') {
                    part.push_back(text[i]);
                } else if (i + 1 < text.size() && text[i + 1] == '"') {
                    part.push_back('"');
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        }
        while (i < text.size() && text[i] != '-') part.push_back(text[i++]);
        parts.push_back(std::move(part));
        if (i >= text.size()) return parts;
        ++i;
    }
}

}  // namespace

std::optional<int> AnnouncedRelease(std::string_view answer) {
    const std::vector<std::string> parts = SplitParts(ReplaceAll(answer, "<br/>", "-"));
    // A separator is required: "12<br/>new" becomes "12-new" and yields 12, while a bare "12" is
    // one part and announces nothing.
    if (parts.size() < 2) return std::nullopt;
    return IntOr(ReplaceAll(parts[0], "\r\n", ""));
}

UpdateCheck::UpdateCheck(UiPort& ui, LauncherPlatform& platform, std::string serverBase, std::string downloadPage)
    : ui_(ui), platform_(platform), serverBase_(std::move(serverBase)), downloadPage_(std::move(downloadPage)) {
    // Both callbacks keep this pointer, so the object must stay where it was built. Timer1 is not
    // started here; OpeningForm::FormShow does that.
    Timer1.OnTimer = [this] { Timer1Timer(); };
    TimerVersao.OnTimer = [this] { TimerVersaoTimer(); };
    TimerVersao.Enabled.Set(true);
}

void UpdateCheck::Timer1Timer() {
    // Until an answer arrives, and after a failed request, the text holds the program's own
    // release, which is never newer than itself.
    AnswerText = std::to_string(kOwnRelease);
    Timer1.Enabled.Set(false);
    // Without a server or a page to send the officer to there is nothing to check.
    if (serverBase_.empty() || downloadPage_.empty()) return;
    platform_.HttpsGet(serverBase_ + "versao.php", [this](const HttpResult& result) {
        if (result.ok) AnswerText = result.body;
        else ui_.ShowMessage("Não foi possível verificar se há atualização do Quiralto.\r" + result.error);
    });
}

void UpdateCheck::TimerVersaoTimer() {
    TimerVersao.IntervalMs.Set(2000);
    const std::optional<int> release = AnnouncedRelease(AnswerText);
    // If kOwnRelease were 10, an answer of 10 would leave the timer running and 11 would go on to
    // the question.
    if (!release || *release <= kOwnRelease) return;
    // Stopped before asking, because the timer could tick again while the question is open and ask
    // twice.
    TimerVersao.Enabled.Set(false);
    if (ui_.CenteredMessage(kUpdateQuestion, "Aviso", Buttons::YesNo) == Answer::Yes) ui_.OpenUrl(downloadPage_);
}

}  // namespace quiralto::launcher
