// The launcher's update check: shortly after the window shows, the update
// server is asked once for the number of the latest release; a timer reads
// the answer every two seconds and, when the number is higher than this
// release, offers once per run to open the project's page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/observable.h"
#include "common/ui_port.h"
#include "launcher/launcher_platform.h"

namespace quiralto::launcher {

inline constexpr int kOwnRelease = 11;
inline constexpr std::string_view kUpdateQuestion =
    "Há uma nova atualização do Quiralto.\rForam realizadas alguma correções e melhorias.\r\rAtualizar agora?";

// The release number an answer of the update server announces: the first of
// its parts ("<br/>" and "-" separate them, a part in double quotes may hold
// a "-"), read as a whole number (0 when it is not one). Nothing when the
// answer has fewer than two parts.
std::optional<int> AnnouncedRelease(std::string_view answer);

class UpdateCheck {
public:
    // `serverBase` ends in "/"; empty: no request is made. `downloadPage` is
    // where the officer gets the new release.
    UpdateCheck(UiPort& ui, LauncherPlatform& platform, std::string serverBase, std::string downloadPage);
    UpdateCheck(const UpdateCheck&) = delete;
    UpdateCheck& operator=(const UpdateCheck&) = delete;

    FormTimer Timer1{1000};       // the request; enabled by the launcher's start sequence
    FormTimer TimerVersao{1000};  // reads the answer; runs from the start

    // The server's answer; this release's number until a request succeeds.
    std::string AnswerText = std::to_string(kOwnRelease);

    void Timer1Timer();
    void TimerVersaoTimer();

private:
    UiPort& ui_;
    LauncherPlatform& platform_;
    std::string serverBase_;
    std::string downloadPage_;
};

}  // namespace quiralto::launcher
