/*
 * Walks between menu screens and checks the touch mask, the fade, the history and the parameter
 * that each change leaves behind. A change takes several frames, so tests either wait for the
 * screen to begin or look on purpose while the change is under way.
 */
#include "tests/ui/screens/ScreensTest.h"

namespace {

class MenuManagerTest : public ScreensTest {
protected:
    void Go(MenuId id, std::any param = {}) {
        Screens().NextMenu(id, std::move(param));
        WaitForScreen(id);
    }
};

TEST_F(MenuManagerTest, AChangeMasksTouchesAndFadesOnlyWhenAScreenAsksForIt) {
    Screens().ChangeMenu(MenuId::Download);
    // Still in mid-change: touches are masked, yet this pair of screens uses no fade.
    Wait(0.2f);
    EXPECT_FALSE(System().GetTouchEnable());
    EXPECT_EQ(SystemFade().FadeRange(), 0);
    WaitForScreen(MenuId::Download);
    EXPECT_TRUE(System().GetTouchEnable());
    EXPECT_FALSE(FindObject("MenuTitle"));

    Go(MenuId::Clear);
    Screens().ChangeMenu(MenuId::Title);
    Wait(0.5f);
    EXPECT_GT(SystemFade().FadeRange(), 0.9f);
    // The alpha is set to 1 so that only the colour is compared.
    EXPECT_EQ(SystemFade().BaseColor().WithAlpha(1), Color::White());
    WaitForScreen(MenuId::Title);
    EXPECT_EQ(SystemFade().FadeRange(), 0);
}

TEST_F(MenuManagerTest, AReturnRestoresTheParameterAndTheNextChangeAddsHistoryAgain) {
    Go(MenuId::Download, 7);
    Go(MenuId::Clear);
    Screens().BackMenu();
    WaitForScreen(MenuId::Download);
    EXPECT_EQ(std::any_cast<int>(Screens().GetParameter()), 7);
    EXPECT_TRUE(Screens().IsMenuHistoryNone());

    Screens().ChangeMenu(MenuId::Clear);
    WaitForScreen(MenuId::Clear);
    EXPECT_FALSE(Screens().IsMenuHistoryNone());
    // Movie was never visited, so the return ends at the title.
    Screens().BackMenu(MenuId::Movie);
    WaitForScreen(MenuId::Title);
}

TEST_F(MenuManagerTest, ARefusedOrImpossibleChangeChangesNothing) {
    Screens().NextMenu(MenuId::Download, 1);
    // Refused, as the first change is still running; its parameter, 1, must survive.
    Screens().NextMenu(MenuId::Clear, 2);
    WaitForScreen(MenuId::Download);
    EXPECT_EQ(std::any_cast<int>(Screens().GetParameter()), 1);

    Screens().ChangeMenu(MenuId::Background);
    Step(2);
    EXPECT_TRUE(System().GetTouchEnable());
    EXPECT_TRUE(FindObject("MenuDownload"));
}

TEST_F(MenuManagerTest, AFadeThatSpansASceneLoadKeepsItsLength) {
    Wait(5);
    SystemFade().FadeOut(0.5f);
    World::Current().LoadScene("ScreensTestScene");
    Wait(0.6f);
    EXPECT_FALSE(SystemFade().IsFade());
}

} // namespace
