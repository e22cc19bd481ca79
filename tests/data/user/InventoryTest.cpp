/*
 * Covers what the player owns: item stocks with their limits, and decorations that grow a harvest
 * over time. Two decorations with the same growth but different rarity, item and ripening group
 * let the tests tell the filters apart. Place puts a built copy into the inventory with its growth
 * clock moved back, and the tests then read, ripen or reap it. The last test leaves the inventory
 * aside and asks a master row which item it yields.
 */
#include "tests/data/user/UserDataTest.h"

#include "data/master/MasterTime.h"
#include "data/user/UserProfileData.h"

using namespace MasterData;

namespace {

constexpr int Hour = 3600;
constexpr int CoinHouse = 50000001;
constexpr int CrystalMine = 50000002;
constexpr int Crystal = 400001;

/// Both decorations grow 10 an hour, up to 100.
class Inventory : public UserDataTest {
protected:
    Inventory() {
        const MasterDecopartsData house{.Id = CoinHouse,
                                        .Rarity = 1,
                                        .NormalHarvestItemId = 100001,
                                        .NormalHarvestMaxValue = 100,
                                        .NormalHarvestAddingSpeed_s = Hour,
                                        .NormalHarvestAmount = 10};
        MasterDecopartsData mine = house;
        mine.Id = CrystalMine;
        mine.Rarity = 3;
        mine.NormalHarvestItemId = Crystal;
        mine.CharacterID = 300002;
        mine.NoEffect = true;
        mine.RipenID = 7;
        SetTable<MasterDecopartsData>("decoparts", {house, mine});
    }

    std::shared_ptr<UserDecopartsData> Place(int masterId, int secondsAgo, int level = 1) {
        const auto copy = items.GetDecopartsData(items.AddUserDecopartsData(masterId, level));
        copy->Build(1, AreaDefs::Region::Hokkaido, false, {1, 1});
        // The clock starts this many seconds in the past; a negative secondsAgo puts the start in
        // the future.
        copy->ResetResource(-secondsAgo);
        return copy;
    }

    UserItemData& items = MyItems();
};

} // namespace

TEST_F(Inventory, StocksStayWithinTheirBounds) {
    // Setting a stock cuts it to the limit of 99, but a gain that does not fit is refused whole:
    // 98 + 2 stays 98. A loss stops at 0.
    items.RestoreBoardItem(100011, 150);
    EXPECT_EQ(items.GetBoardItemNum(100011), 99);
    EXPECT_EQ(items.UseBoardItem(100011), 98);
    EXPECT_EQ(items.AddBoardItem(100011, 2), 98);
    EXPECT_EQ(items.AddBoardItem(100011, -200), 0);
    items.AddBoardItem(100019, -3);
    EXPECT_EQ(items.GetBoardItemNum(100019), 0);

    // Crystals follow the same rule with a limit of 999: 998 + 5 stays 998. An id that is no known
    // crystal gives null.
    EXPECT_EQ(items.SetCrystalData(Crystal, 1200)->Num(), 999);
    items.DeleteCrystalData(Crystal, 1);
    EXPECT_EQ(items.AddCrystalData(Crystal, 5)->Num(), 998);
    EXPECT_EQ(items.AddCrystalData(499999, 5), nullptr);

    items.AddEventPointData(800001, 999'999'990);
    // Event points differ: the gain fills the stock to its limit instead of being refused. The
    // plain sum would also overflow an int.
    EXPECT_EQ(items.AddEventPointData(800001, INT_MAX)->Num, 999'999'999);

    EXPECT_TRUE(items.AddAvatarPartsData(5, false));
    EXPECT_FALSE(items.AddAvatarPartsData(5, true));
    EXPECT_TRUE(items.DeleteAvatarPartsData(5));
    EXPECT_EQ(items.GetAvatarPartsData(5), nullptr);
}

TEST_F(Inventory, DecorationsRipenByLevel) {
    struct Case {
        int level, secondsAgo, ripe, toNextLot;
    };
    // At level 1 a lot of 10 takes an hour: 6 hours less a minute hold five lots, with 60 seconds
    // to the next. At level 3 a lot takes 3413 seconds, so after 3414 there is one lot and 2 *
    // 3413 - 3414 = 3412 seconds remain; the limit rises to 180. Level 40 yields nothing.
    const Case cases[] = {{1, 6 * Hour - 60, 50, 60}, {1, 20 * Hour, 100, 0}, {1, -5, 0, 5},
                          {3, 3414, 10, 3412},        {3, 99 * Hour, 180, 0}, {40, Hour, 0, 0}};
    for (const Case& growth : cases) {
        const auto copy = Place(CoinHouse, growth.secondsAgo, growth.level);
        // Has to be read before the harvest, which empties the copy and restarts its growth.
        EXPECT_EQ(copy->NextHarvestRemain(), growth.toNextLot);
        EXPECT_EQ(copy->HarvestResource(), growth.ripe);
        EXPECT_EQ(copy->NowResource(), 0);
    }
    // A copy whose master row does not exist yields nothing.
    EXPECT_EQ(Place(59999999, Hour)->NowResource(), 0);
}

TEST_F(Inventory, DecorationsAreNumberedCountedAndCapped) {
    // A free id may be chosen by the caller, a taken one gives -1, and the next automatic id
    // follows the highest in use.
    EXPECT_EQ(items.AddUserDecopartsDataFromUniqueID(7, CoinHouse, 2), 7);
    EXPECT_EQ(items.AddUserDecopartsDataFromUniqueID(7, CrystalMine), -1);
    EXPECT_EQ(Place(CrystalMine, 0)->UniqueId, 8);

    EXPECT_EQ(items.GetDecoPartsNum(300002), 1);
    // A character of 0 matches any, so the rarity alone decides: 3 finds the placed mine, and 1
    // below finds the house, which was never built.
    EXPECT_EQ(items.GetDecoPartsNum(0, 3), 1);
    EXPECT_EQ(items.GetUnusedDecoPartsNum(CoinHouse, 1), 0);
    EXPECT_EQ(items.GetUnusedDecoPartsNum(0, 1), 1);
    EXPECT_EQ(items.GetOnRegionDecoPartsNum(1, AreaDefs::Region::Tohoku, 0), 0);

    // These 998 houses and number 7 make 999, the most of one kind. Another house is refused,
    // while a second mine still fits and gets 1097 + 1.
    for (int id = 100; id < 1098; ++id) {
        items.RestoreUserDecopartsData(CoinHouse, id, 0, {}, false, 0, 0, 1, 0, "");
    }
    EXPECT_EQ(items.AddUserDecopartsData(CoinHouse), -1);
    EXPECT_EQ(items.AddUserDecopartsData(CrystalMine), 1098);
}

TEST_F(Inventory, RipeningFillsOnlyItsTargetsAndNeverLowersAStock) {
    const auto empty = Place(CoinHouse, 0);
    const auto full = Place(CoinHouse, 20 * Hour);
    const auto mine = Place(CrystalMine, 0);

    items.AdjustHarvestTimeDecopartsData(1);
    EXPECT_EQ(full->NowResource(), 100);
    // With true, the empty house gains a single lot of 10. The full one is left out because it has
    // nothing to gain, and the mine is not touched.
    EXPECT_EQ(items.ResetHarvestTimeDecopartsData(UserItemData::RipenFully, true), Ids{empty->UniqueId});
    EXPECT_EQ(empty->NowResource(), 10);

    // Group 7 holds only the mine, and with false it ripens to its full 100.
    EXPECT_EQ(items.ResetTargetHarvestTimeDecopartsData(7, UserItemData::RipenFully, false), Ids{mine->UniqueId});
    EXPECT_EQ(items.CalcAllHarvestResource(Crystal), 100);
}

TEST_F(Inventory, ReapingSkipsWhatNoLongerFits) {
    items.SetCrystalData(Crystal, 849);
    // The copies hold 100, 100, 50 and 0 crystals, and there is room for 150. The first fits
    // (949), the second would reach 1049 and is passed over, the third fills the stock to exactly
    // 999, and the empty fourth is not listed.
    for (const int hours : {10, 10, 5, 0}) {
        Place(CrystalMine, hours * Hour);
    }
    // With false the same choice is made but nothing is reaped, so the stock must not change.
    EXPECT_EQ(items.AutoHarvestDecopartsData(false), (Ids{1, 3}));
    EXPECT_EQ(items.GetCrystalNum(Crystal), 849);
    EXPECT_EQ(items.AutoHarvestDecopartsData(true), (Ids{1, 3}));
    EXPECT_EQ(items.GetCrystalNum(Crystal), 999);
}

// A decoration whose event yields a limited event's points is in its event only while that event runs, up to the end of
// the period that the server named; one whose event yields anything else goes by its window of dates alone.
TEST_F(Inventory, AFestivalsDecorationYieldsItsPointsOnlyWhileThatFestivalRuns) {
    constexpr int Blossoms = 800001;
    constexpr int MoonViewing = 800002;
    constexpr std::optional<double> NoEnd;
    struct Case {
        int eventItem, runningEvent;
        std::optional<double> periodEndsInHours;
        int yield;
    };
    const Case cases[] = {{MoonViewing, MoonViewing, NoEnd, MoonViewing},
                          {MoonViewing, MoonViewing, 1, MoonViewing},
                          {MoonViewing, MoonViewing, -1, 100001},
                          {MoonViewing, Blossoms, NoEnd, 100001},
                          {MoonViewing, 0, NoEnd, 100001},
                          {Crystal, 0, NoEnd, Crystal}};
    for (const Case& festival : cases) {
        // The window of dates is open in all cases, a day to either side of now, so only the
        // running event and the end of its period can change the yield.
        const MasterDecopartsData reeds{.Id = CoinHouse,
                                        .NormalHarvestItemId = 100001,
                                        .EventHarvestItemId = festival.eventItem,
                                        .EventSerialStartTime = ToSerialDay(GameTime().AddDays(-1)),
                                        .EventSerialEndTime = ToSerialDay(GameTime().AddDays(1))};
        MyProfile().SetIsNowLimitedEventOpen(festival.runningEvent != 0);
        MyProfile().SetNowLimitedEventId(festival.runningEvent);
        std::optional<engine::DateTime> end;
        // An empty end means that the server named none, and the period then counts as still
        // running.
        if (festival.periodEndsInHours) end = GameTime().AddHours(*festival.periodEndsInHours);
        MyProfile().SetNowLimitedEventEnd(end);
        EXPECT_EQ(reeds.HarvestItemId(), festival.yield)
            << festival.eventItem << " during " << festival.runningEvent << ", its period ending in "
            << festival.periodEndsInHours.value_or(0) << " hours";
    }
}
