/*
 * Tests the check for a newer release by calling the timer handlers by hand, so no time has to
 * pass. Timer1Timer turns its timer off and sends the request; the fake platform holds the
 * callback until the test replies, which fills AnswerText. TimerVersaoTimer then looks at that
 * text and asks the officer when AnnouncedRelease finds a release above 11. The order is therefore
 * first tick, reply, second tick.
 */
#include "launcher/update_check.h"

#include <gtest/gtest.h>

#include "tests/launcher/fake_platform.h"
#include "tests/support/scripted_ui.h"

namespace quiralto::launcher {
namespace {

using quiralto::testing::ScriptedUi;
using testing::FakePlatform;

constexpr const char* kServer = "https://atualiza.exemplo.br/quiralto/";
constexpr const char* kPage = "https://projeto.exemplo.br/";

TEST(AnnouncedRelease, ReadsTheFirstOfAtLeastTwoParts) {
    struct Case {
        const char* answer;
        // Empty when the answer has fewer than two parts; 0 when it has the parts but the first is
        // not a number. Neither leads to a question, since 0 is below the running release.
        std::optional<int> release;
    };
    // Both <br/> and the dash separate parts: "12-Correções-Melhorias" gives three, and the first
    // is read as 12.
    const Case cases[] = {
        {"12<br/>Correções na leitura<br/>2024-05-02", 12},
        {"12-Correções-Melhorias", 12},
        {"11<br/>a<br/>b", 11},
        {"10-a-b", 10},
        {"12\r\n<br/>notas", 12},              // CR LF pairs are dropped from the parts
        {"\"12\"-notas", 12},                  // quotes around a part
        {"versão nova<br/>notas", 0},          // not a number
        {"12 <br/>notas", 0},                  // spaces do not split and spoil the number
        {"\"12-notas\"", std::nullopt},        // one quoted part holding the dash
        {"12", std::nullopt},                  // one part
        {"11", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(AnnouncedRelease(c.answer), c.release);
    }
}

TEST(UpdateCheck, AsksOnceOnlyForAHigherRelease) {
    struct Case {
        const char* answer;
        bool asked;
    };
    const Case cases[] = {
        {"12<br/>Correções<br/>Melhorias", true},
        {"13-a", true},
        {"11<br/>Correções<br/>Melhorias", false},
        {"10-Correções-Melhorias", false},
        {"nova-versão", false},
        {"12", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        ScriptedUi ui;
        FakePlatform platform;
        UpdateCheck check(ui, platform, kServer, kPage);
        check.Timer1.Enabled.Set(true);
        check.Timer1Timer();
        EXPECT_FALSE(check.Timer1.Enabled.Get());
        // An assertion that stops the test, because Reply calls the callback stored by this
        // request and would throw if there were none.
        ASSERT_EQ(platform.requests, std::vector<std::string>{std::string(kServer) + "versao.php"});

        check.TimerVersaoTimer();  // no answer yet
        EXPECT_TRUE(ui.shown.empty());
        // The second timer looks again every 2000 ms for as long as it stays enabled.
        EXPECT_EQ(check.TimerVersao.IntervalMs.Get(), 2000);

        platform.Reply({true, c.answer, ""});
        ui.answers = {Answer::No};
        check.TimerVersaoTimer();
        // Asking turns the timer off, which is what keeps the question from coming back at the
        // next tick. An answer that offers nothing leaves it running.
        EXPECT_EQ(check.TimerVersao.Enabled.Get(), !c.asked);
        if (c.asked) {
            ASSERT_EQ(ui.shown.size(), 1u);
            EXPECT_EQ(ui.shown[0].text, kUpdateQuestion);
            EXPECT_EQ(ui.shown[0].caption, "Aviso");
            EXPECT_EQ(ui.shown[0].buttons, Buttons::YesNo);
        } else {
            EXPECT_TRUE(ui.shown.empty());
        }
        EXPECT_TRUE(ui.openedUrls.empty());
    }
}

class UpdateCheckTest : public ::testing::Test {
protected:
    ScriptedUi ui;
    FakePlatform platform;
    UpdateCheck check{ui, platform, kServer, kPage};

    // The request of the first tick, and the server's reply to it.
    void RequestAndReply(const HttpResult& reply) {
        // This tick must come first: it gives the platform the callback that Reply runs.
        check.Timer1Timer();
        platform.Reply(reply);
    }
};

TEST_F(UpdateCheckTest, YesOpensTheProjectPage) {
    RequestAndReply({true, "12<br/>a<br/>b", ""});
    ui.answers = {Answer::Yes};
    check.TimerVersaoTimer();
    EXPECT_EQ(ui.openedUrls, std::vector<std::string>{kPage});
}

TEST_F(UpdateCheckTest, AFailedRequestIsShownAndOffersNothing) {
    RequestAndReply({false, "", "Host atualiza.exemplo.br not found"});
    // The failed request leaves "11", a text of one part, in which AnnouncedRelease finds no
    // release. The tick below therefore asks nothing and the error stays the one message shown.
    EXPECT_EQ(check.AnswerText, "11");
    EXPECT_EQ(ui.LastText(), "Não foi possível verificar se há atualização do Quiralto.\rHost atualiza.exemplo.br not found");
    check.TimerVersaoTimer();
    EXPECT_TRUE(check.TimerVersao.Enabled.Get());
    EXPECT_EQ(ui.shown.size(), 1u);
}

TEST_F(UpdateCheckTest, WithoutAServerNoRequestIsMade) {
    UpdateCheck unconfigured(ui, platform, "", kPage);
    unconfigured.Timer1.Enabled.Set(true);
    unconfigured.Timer1Timer();
    EXPECT_TRUE(platform.requests.empty());
    // The timer is turned off even when there is no server to ask, so the tick does not repeat.
    EXPECT_FALSE(unconfigured.Timer1.Enabled.Get());
}

}  // namespace
}  // namespace quiralto::launcher
