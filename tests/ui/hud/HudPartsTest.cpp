/*
 * Checks the markup parser behind messages on its own, then watches a message window, a ticker, a
 * row of tabs and the telops run in a live scene. The ScreensTest fixture supplies the scene; each
 * piece is given its input, time is moved on with Wait, and the result is read from the Text and
 * Image components or from the piece's own state.
 */
#include "engine/graphics/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "tests/ui/screens/ScreensTest.h"
#include "ui/hud/MenuTab.h"
#include "ui/hud/TelopManager.h"
#include "ui/hud/header/FlowingTextViewer.h"
#include "ui/hud/message/MenuMessageText.h"

namespace {

TEST(TagData, ReadsNamesAndAttributes) {
    // A tag with a value of its own, such as ballon="surprise"/, offers it under its own name. A
    // repeated attribute keeps its last value, here 2.5, and a value is lost when the closing
    // slash is absent or when “ opens it instead of ”.
    const struct {
        const char* tag;
        const char* name;
        const char* attribute;
        std::optional<std::string> value;
    } cases[] = {
        {R"(wait time="1" time="2.5"/)", "wait", "time", "2.5"},
        {R"(ballon="surprise"/)", "ballon", "ballon", "surprise"},
        {R"(ballon="surprise")", "ballon", "ballon", std::nullopt},
        {"SE cue=”bell”/", "SE", "cue", "bell"},
        {"SE cue=“bell”/", "SE", "cue", std::nullopt},
        {"quake/", "quake", "quake", std::nullopt},
        {R"(color="red" )", "color", "color", std::nullopt},
    };
    for (const auto& one : cases) {
        const TagData tag(one.tag);
        EXPECT_EQ(tag.TagName, one.name) << one.tag;
        EXPECT_EQ(tag.Attribute(one.attribute), one.value) << one.tag;
    }
}

using HudParts = ScreensTest;

TEST_F(HudParts, AMessagePausesWithItsMarkupClosedAndFitsItsBalloon) {
    using Type = MenuMessageText::BallonType;
    const auto window = InstantiateTemplate("TestMessageWindow");
    const auto message = window->Get<MenuMessageText>();
    const auto words = window->FindDescendant("words")->Get<Text>();
    std::vector<std::string> cues;
    message->OnTagOpen.Add(message, [&](const TagData& tag) { cues.push_back(tag.TagName); });

    message->Set(Type::Normal, MenuMessageText::BallonPosition::Left,
                 R"(<b>あい<wait time="1"/><quake/>う</b><ballon="surprise"/>)");
    Wait(0.5f);
    // Half a second falls inside the one-second wait, so う is still to come. The bold tag is
    // closed early because its own end lies behind the pause.
    EXPECT_EQ(words->GetText(), "<b>あい</b>");
    EXPECT_EQ(message->GetBallonSize(), Vec2(320 + 52, 40 + 35));
    EXPECT_FALSE(message->IsEnd());

    WaitUntil("the end", [&] { return message->IsEnd(); }, 2);
    EXPECT_EQ(words->GetText(), "<b>あいう</b>");
    // Neither wait nor ballon reaches the listener.
    EXPECT_THAT(cues, testing::ElementsAre("b", "quake"));
    EXPECT_EQ(message->GetBorderSize().L, 10);

    message->SetBackLog();
    EXPECT_EQ(words->GetText(), "<color=#444444>あいう</color>");
}

TEST_F(HudParts, TheTickerRestsAfterALineAndThenShowsItsOwn) {
    const auto ticker = InstantiateTemplate("TestTicker")->Get<FlowingTextViewer>();
    ticker->Initialize();
    ticker->SetFlowingText("はじめ");
    // The line still flows at 0.9 s and has stopped by 1.8 s; by 2.3 s the rest is over.
    Wait(0.9f);
    EXPECT_TRUE(ticker->IsFlowing);
    Wait(0.9f);
    EXPECT_FALSE(ticker->IsFlowing);
    Wait(0.5f);
    EXPECT_THAT(ticker->GetObject().GetInChildren<Text>()->GetText(), testing::StartsWith("[News]"));
}

TEST_F(HudParts, LeavingATabPutsItsNoticeOut) {
    const auto tabs = InstantiateTemplate("TestTabRow")->GetAllInChildren<MenuTab>();
    tabs[0]->SetHaveNotice(true);
    tabs[1]->SetTabInteractive(false);
    // A tab that is not interactive ignores the click, so the first tab is not left and keeps its
    // notice.
    tabs[1]->ClickAction();
    EXPECT_TRUE(tabs[0]->HaveNotice());

    tabs[1]->SetTabInteractive(true);
    tabs[1]->ClickAction();
    EXPECT_FALSE(tabs[0]->HaveNotice());
    EXPECT_EQ(tabs[1]->GetObject().Get<Image>()->sprite, FindAsset<Sprite>("Tab_base01"));
    EXPECT_EQ(tabs[0]->GetObject().Get<Image>()->sprite, FindAsset<Sprite>("Tab_base02"));
}

TEST_F(HudParts, ATelopReplacesItsTwinAndRemovesItself) {
    const auto telops = System().GetTelopManager();
    const auto first = telops->CreateAndAnime(TelopId::TargetCityChange, false, true);
    const auto second = telops->CreateAndAnime(TelopId::TargetCityChange, true, true);
    Wait(0.8f);
    // The first reference reads as false once its telop is destroyed, while the id still counts as
    // playing because of the second.
    EXPECT_FALSE(first);
    EXPECT_TRUE(telops->IsAnimationPlay(TelopId::TargetCityChange));
    Look("Telop");
    Wait(1.2f);
    EXPECT_FALSE(second);
}

} // namespace
