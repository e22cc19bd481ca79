/*
 * Makes a login bonus sheet and a point reward column from their templates, has each create its
 * child cells, and checks the cells that result.
 */
#include "events/limited/LimitedEventRewardItems.h"
#include "events/limited/LimitedEventRewardScrolls.h"
#include "events/login/LoginBonusItem.h"
#include "events/login/LoginBonusWindow.h"
#include "tests/ui/screens/ScreensTest.h"

namespace {

using EventTemplates = ScreensTest;

TEST_F(EventTemplates, TheSheetMakesItsTenCellsAnewInDayOrder) {
    const auto window = InstantiateTemplate("MenuDialogLoginBonus");
    LoginBonusWindow& sheet = *window->Get<LoginBonusWindow>();
    // Copied before CreateItemList, because the sheet's own list is replaced; a Ref reads false
    // once its object is destroyed.
    const std::vector<Ref<LoginBonusItem>> before = sheet.Items();
    sheet.CreateItemList();
    ASSERT_EQ(sheet.Items().size(), static_cast<size_t>(LoginBonusWindow::ItemMax));
    for (const auto& old : before)
        EXPECT_FALSE(old) << "the old cells are gone at once";
    for (int index = 0; index < LoginBonusWindow::ItemMax; ++index) {
        const Object& cell = sheet.Items()[index]->GetObject();
        // Names count from 1 while the index counts from 0, so index 0 must be "Item_1".
        EXPECT_EQ(cell.Name(), "Item_" + std::to_string(index + 1));
        EXPECT_EQ(cell.LocalScale(), Vec3(1));
    }
}

TEST_F(EventTemplates, APointColumnMakesItsTwoSlotsAnew) {
    const auto column = InstantiateTemplate("LimitedEventPointRewardScrollItem");
    LimitedEventPointRewardScrollItem& cell = *column->Get<LimitedEventPointRewardScrollItem>();
    cell.Create();
    ASSERT_EQ(cell.Slots().size(), 2u);
    NWEventPointRewardListGet::RewardInfo coins;
    coins.target_value = 10;
    coins.reward_type1 = 1;
    coins.reward_id1 = 100001;
    // The 10 points held equal the target of 10, so completion has to include equality.
    const LimitedEventPointRewardData only(coins, 10);
    // One entry goes to a column of two slots, so the second slot has nothing to show and must be
    // hidden.
    cell.UpdateContent({{only}});
    EXPECT_TRUE(cell.Slots()[0]->GetObject().IsActiveSelf());
    EXPECT_TRUE(cell.Slots()[0]->IsComplete()) << "exactly the points needed";
    EXPECT_FALSE(cell.Slots()[1]->GetObject().IsActiveSelf()) << "an odd last column has an empty slot";
}

} // namespace
