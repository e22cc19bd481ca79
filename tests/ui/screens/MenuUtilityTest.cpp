/*
 * Checks how stored texts have their placeholders filled from master data and the user's profile,
 * and which picture an item id gets in the item view and in the reward view. The tables are
 * replaced by small ones, so each result can be traced by hand.
 */
#include "tests/data/user/UserDataTest.h"

#include "ui/screens/MenuUtility.h"

using namespace MasterData;
using MenuWording = UserDataTest;

TEST_F(MenuWording, ArgumentsExpandAndBadOnesFallBack) {
    // Text 2 names itself as its argument. The inner GL_2 falls back to its number, so the result
    // is "2!" and not an endless expansion.
    SetTable<MasterTextData>("text_global", {{1, "<{0}>.GL_100001"}, {2, "{0}!.GL_2"}, {100001, "コイン"}});
    SetTable<MasterTextData>("text_cityname", {{50, "札幌"}});
    SetTable<MasterCityData>("city", {{.Id = 5, .NameId = 50}});
    // MTN_7 goes from mission 7 to city 5 to text 50, 札幌.
    SetTable<MasterMissionData>("mission", {{.Id = 7, .TargetType = MissionDefs::ItemType::City, .TargetTableId = 5},
                                            {.Id = 8, .TargetTableId = 100001, .TargetValue = 30}});
    // Looks like a placeholder with an argument, but inserted names must not be expanded again.
    MyProfile().m_UserName = "a.{1}";

    const std::pair<const char*, const char*> cases[] = {
        {"{0} kept", "{0} kept"},
        {"{0} {1}.NAME.IT_1", "a.{1} <コイン>"},
        {"Version {0}.2.1", "Version 2"},
        {"{0}.GL_abc", "abc"},
        {"{0}.XX_5", "5"},
        {"{0}.CI_99", "99"},
        {"{0}.A_B_C", "A_B_C"},
        {"{0}..x", ""},
        {"{0}.MTN_7", "札幌"},
        {"{0}×{1}.MTN_8.MTV_8", "コイン×30"},
        {"{0}.GL_2", "2!"},
    };
    for (const auto& [stored, shown] : cases) {
        EXPECT_EQ(MenuUtility::InsertDataToText(stored), shown);
    }
}

TEST_F(MenuWording, TheItemAndRewardViewsDrawTheirOwnBorders) {
    struct Case {
        int id;
        const char* asItem;
        const char* asReward;
    };
    const Case cases[] = {
        {100000, "", "100000"},
        {100003, "Icon_coin", "Icon_coin"},
        {100004, "Icon_stamina", "Item_100004"},
        {100005, "Item_100005", "Item_100005"},
        {100061, "", "Icon_friendP"},
        {200000, "DCP0200000", "Crystal_200000"},
        {499999, "Crystal_499999", "Crystal_499999"},
        {500000, "Event_500000", "AVT500000"},
        {900000, "AVT900000", "AVT900000"},
        {7000000, "DCP7000000", "DCP7000000"},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(MenuUtility::GetItemImageName(item.id), item.asItem);
        EXPECT_EQ(MenuUtility::GetRewardItemImageName(MenuUtility::GetRewardItemType(item.id), item.id), item.asReward);
    }
    // An id without a name is shown as its digits.
    EXPECT_EQ(MenuUtility::GetItemName(50000001), "50000001");
}
