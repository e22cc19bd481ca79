/*
 * Opens the debug screen directly through the menu manager, checks its one text and one button,
 * and follows that button to the home screen.
 */
#include "debug/MenuDebugTop.h"
#include "tests/support/Journey.h"
#include "ui/screens/MenuManager.h"

namespace {

using DebugScreen = Journey;

TEST_F(DebugScreen, ShowsItsTextAndItsButtonGoesHome) {
    LaunchPrepared();
    MenuManager::Instance()->NextMenu(MenuId::DebugTop);
    WaitUntil("the debug screen", [] { return IsTextShown("ABCDEFG"); });
    const auto screen = FindComponent<MenuDebugTop>();
    // Stops here if the component is missing, as the counts below dereference it.
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->TextCount(), 1u);
    EXPECT_EQ(screen->ButtonCount(), 1u);
    Look("MenuDebugTop");
    Tap("ホームへ");
    WaitUntil("the home screen", [] { return MenuManager::Instance()->GetCurrentMenuId() == MenuId::Home; });
    EXPECT_FALSE(IsTextShown("ABCDEFG"));
}

} // namespace
