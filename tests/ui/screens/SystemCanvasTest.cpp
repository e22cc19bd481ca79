/*
 * Exercises what lies over every screen: busy indicators, tips, the quit question, alerts and the
 * progress gauge. The tests reach these views through the system manager, press their buttons or
 * let time pass, and read the result from the objects shown.
 */
#include "engine/host/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "tests/ui/screens/ScreensTest.h"
#include "ui/screens/system/MenuAlertView.h"
#include "ui/screens/system/MenuProgress.h"
#include "ui/screens/system/MenuTipsView.h"
#include "ui/widgets/UIGauge.h"

namespace {

using SystemCanvasTest = ScreensTest;
using Types = MenuIndicator::Types;

constexpr auto QuitQuestion = "ゲームを終了しますか?";

TEST_F(SystemCanvasTest, OnlyTheFirstRequestedIndicatorShows) {
    Guard processing = ShowBusy();
    // Loading takes the place of Processing, which comes back only when this guard is released and
    // the indicator is enabled again.
    Guard loading = ShowBusy(Types::Loading);
    EXPECT_TRUE(FindObject("IndicatorLoading"));
    EXPECT_FALSE(FindObject("IndicatorProcessing"));

    System().GetIndicator()->SetDisable();
    loading.Release();
    EXPECT_FALSE(FindObject("IndicatorProcessing"));
    System().GetIndicator()->SetEnable();
    EXPECT_TRUE(FindObject("IndicatorProcessing"));
}

TEST_F(SystemCanvasTest, TheTipChangesOnATapThroughTheTouchMaskAndOnTheTimer) {
    const Guard loading = ShowBusy(Types::Loading);
    // Touches are masked from here on, yet the tap on the tip has to get through.
    System().SetTouchEnable(false);
    System().GetTipsView()->Show();
    Wait(0.5f);
    Look("Tips");
    const auto tip = FindObject("tip")->Get<Text>();
    const auto character = FindObject("character")->Get<Image>()->sprite;

    // Emptied by hand, so that any new tip can be told from the old one even if the same text is
    // drawn again.
    tip->SetText("");
    Tap("nextTip");
    EXPECT_NE(tip->GetText(), "");
    tip->SetText("");
    // The tip holds for 14.5 s after the tap and has changed by 15.5 s.
    Wait(14.5f);
    EXPECT_EQ(tip->GetText(), "");
    Wait(1);
    EXPECT_NE(tip->GetText(), "");
    EXPECT_EQ(FindObject("character")->Get<Image>()->sprite, character);
}

TEST_F(SystemCanvasTest, AwayFromTheBoardTheBackKeyAsksToQuitEvenOverADialog) {
    OpenMessage("", "こんにちは");
    WaitForDialog(MenuDialogId::Decide);
    PressKey(Key::Back);
    EXPECT_TRUE(IsTextShown(QuitQuestion));
    Look("QuitQuestion");
    // The same key that raised the question also takes it away.
    PressKey(Key::Back);
    EXPECT_FALSE(IsTextShown(QuitQuestion));

    PressKey(Key::Back);
    Tap("いいえ");
    EXPECT_FALSE(Service<Application>().IsQuitting());
    EXPECT_EQ(ReadyDialog(), MenuDialogId::Decide);
    PressKey(Key::Back);
    Tap("はい");
    EXPECT_TRUE(Service<Application>().IsQuitting());
}

TEST_F(SystemCanvasTest, AnAlertWithoutOptionsKeepsItsAction) {
    int runs = 0;
    const auto alert = System().GetAlertView();
    // The cancel button has no action of its own, so pressing it adds nothing to the count. The
    // single run comes from OK in the second alert, which was given no options.
    alert->Show("おしらせ", "つづけますか？",
                MenuAlertViewOptions{"やめる", {}, "つづける", {alert, [&runs] { ++runs; }}});
    Step();
    Look("Alert");
    Tap("やめる");
    alert->Show("おしらせ", "つづけます。");
    Tap("OK");
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(alert->GetObject().IsActive());
}

TEST_F(SystemCanvasTest, TheGaugeEndsAtItsFullLengthAndReportsAnOverflowUntilItIsSetAgain) {
    System().GetProgress()->Show("データを整理しています");
    System().GetProgress()->SetProgress(5, 10);
    const auto gauge = System().GetProgressUIGauge();
    std::vector<float> overflows;
    gauge->OnGaugeMax.Add(gauge, [&overflows](UIGauge&, float overflow) { overflows.push_back(overflow); });

    gauge->Set(100, 30, 20);
    gauge->Play(2, 0);
    Wait(0.6f);
    Look("Progress");
    EXPECT_FALSE(gauge->IsPlay());
    // The full length is 600: the 30 already there out of 100 end at 180, and the 20 added take
    // 120.
    EXPECT_FLOAT_EQ(FindObject("added")->Get<RectTransform>()->Width(), 120);
    EXPECT_FLOAT_EQ(FindObject("added")->Get<RectTransform>()->Position().x, 180);

    // 80 + 50 passes 100 by 30. The overflow is reported on each of the two steps, and the next
    // Set, which stays below the maximum, stops the reports.
    gauge->Set(100, 80, 50);
    gauge->Play(2, 1);
    gauge->Skip();
    Step(2);
    gauge->Set(100, 0, 30);
    Step(2);
    EXPECT_THAT(overflows, testing::ElementsAre(30, 30));
}

TEST_F(SystemCanvasTest, TheKitsSamplesHaveNoFlaws) {
    for (const char* name : {"KitShopSample", "KitControlsSample"}) {
        const auto sample = InstantiateTemplate(name);
        Step(2);
        Look(name);
        // Removed before the next sample is made, so that the two never share the screen.
        sample->Destroy();
    }
}

} // namespace
