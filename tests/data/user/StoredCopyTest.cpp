/*
 * Checks which user data outlives the hub object that holds it. Each test changes state through
 * the My... accessors, calls Restart() to destroy the hub and create a new one, then reads the
 * state again. The SettingsStore belongs to the world, not to the hub, so it stays in place across
 * the restart and carries the stored records. The last test writes broken records into that store
 * to see what a new hub makes of them.
 */
#include "tests/data/user/UserDataTest.h"

#include "engine/io/SettingsStore.h"

using StoredCopy = UserDataTest;

TEST_F(StoredCopy, AFirstRunHasPlaceholdersAndADeviceIdThatLasts) {
    const std::string deviceId = MyData().UIID;
    EXPECT_EQ(deviceId.size(), 36u);
    EXPECT_EQ(MyProfile().m_Gem, 15);
    EXPECT_EQ(MyItems().BoardItems.size(), 33u);
    EXPECT_EQ(MyItems().Crystals.size(), 23u);
    EXPECT_FALSE(MyData().HasSaveData());

    // No SaveData follows here, so SetRegist itself has to leave the flag and the device id in the
    // store.
    MyData().SetRegist();
    Restart();
    EXPECT_EQ(MyData().UIID, deviceId);
    EXPECT_TRUE(MyData().IsRegisted);

    MyData().AllClearSaveData();
    EXPECT_NE(MyData().UIID, deviceId);
    EXPECT_FALSE(MyData().IsRegisted);
}

TEST_F(StoredCopy, ARestartKeepsWhatIsStoredAndNothingElse) {
    MyProfile().m_UserName = "たま";
    MyProfile().SetFirstInfoShown(MenuDefs::FirstInfoType::RecycleShop);
    MyProfile().WearSet(2).SetPartsID(AvatarDefs::Parts::Reserve2, 77);
    MyProfile().DistinationShuffleTimeReset();
    MyBoard().AddFieldOwnership(12, 34);
    MyBoard().AddNpcData({5, 6}, 300001);
    MyBoard().SetFriendData("friend", 1, 1, {});
    MyItems().AddBoardItem(100011, 4);
    MyItems().SetCrystalData(400001, 9);
    MyItems().AddEventPointData(800001, 9);
    MyItems().RestoreUserDecopartsData(50000001, 7, 1, AreaDefs::Region::Kanto, true, 3, 4, 2, 0,
                                       "2025-04-01 00:00:00");
    MyMissions().MissionAdd(7, 10, true, 2);
    MyMissions().CharacterMissionCountAdd(300002, 3);
    // Comparing the JSON text covers each serialized field of the decoration at once, not just its
    // id.
    const std::string decoration = ToJson(*MyItems().GetDecopartsData(7));
    MyData().SaveData();
    // This comes after SaveData, so the values survive only if CacheDiceValues stores them itself.
    MyData().CacheDiceValues({3, 5});
    Restart();

    EXPECT_EQ(MyProfile().m_UserName, "たま");
    EXPECT_FALSE(MyProfile().IsFirstInfoStatus(MenuDefs::FirstInfoType::RecycleShop));
    EXPECT_EQ(MyProfile().AvatarWearGet(2).back(), 77);
    // A cell's key is x * 1000 + y, so (12, 34) reads as 12034.
    EXPECT_TRUE(MyBoard().IsHaveFieldOwnership(12034));
    EXPECT_NE(MyBoard().GetNpcData(300001), nullptr);
    EXPECT_EQ(MyItems().GetBoardItemNum(100011), 4);
    ASSERT_NE(MyItems().GetDecopartsData(7), nullptr);
    EXPECT_EQ(ToJson(*MyItems().GetDecopartsData(7)), decoration);
    EXPECT_EQ(MyMissions().GetCurrentDisplayList().size(), 1u);
    EXPECT_EQ(MyMissions().CharacterMissionCountGet(300002), 3);
    EXPECT_EQ(MyData().GetDiceValues(), (Ids{3, 5}));

    EXPECT_EQ(MyProfile().m_ShuffleExecuteAt, "0");
    // The friend, the crystals and the event points were set before SaveData too, yet the new hub
    // starts without them.
    EXPECT_EQ(MyBoard().NumNowFriend(), 0);
    EXPECT_EQ(MyItems().GetCrystalNum(400001), 0);
    EXPECT_TRUE(MyItems().EventPoints.empty());
}

TEST_F(StoredCopy, ADamagedRecordReadsAsAbsent) {
    const std::string deviceId = MyData().UIID;
    MyProfile().m_Gem = 99;
    MyItems().AddBoardItem(100011, 4);
    MyData().SaveData();
    // The text lacks its closing brace, so it does not parse. The board record below does parse,
    // but is an array instead of an object.
    Service<SettingsStore>().SetString("profileData", R"({"m_Gem": 9)");
    Service<SettingsStore>().SetString("boardData", "[]");
    Restart();

    EXPECT_EQ(MyData().UIID, deviceId);
    // Neither the saved 99 nor the 9 in the broken text comes through; 15 is the first-run value.
    EXPECT_EQ(MyProfile().m_Gem, 15);
    EXPECT_EQ(MyBoard().Position, App::NoCell);
    EXPECT_EQ(MyItems().GetBoardItemNum(100011), 4);
}
