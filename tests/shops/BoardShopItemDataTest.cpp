/*
 * Checks what a board die in the shop offers: its cap, largest purchase, price in use, lock and
 * total. The tests first set the player's coins, gems, level or holding, then ask an item freshly
 * built by DieOnSale. The two quantity tests also fill a one-row parameter table with the
 * threshold of 10, at which the item changes from its first price to its second.
 */
#include "shops/BoardShopItemData.h"

#include "tests/data/user/UserDataTest.h"

namespace {

using namespace MasterData;
using Category = MasterShopItemsData::CategoryType;
using BoardShopItemDataTest = UserDataTest;

constexpr int Die = 100011;
constexpr int Threshold = 10;
constexpr int Price = 400;
constexpr int ExtraPrice = 2;

BoardShopItemData DieOnSale() {
    BoardShopItemData item;
    item.MasterData = {
        Die, Category::BoardItem, MenuDefs::PaymentType::Gold, Price, 1, MenuDefs::PaymentType::Diamond, ExtraPrice,
        {}};
    return item;
}

TEST_F(BoardShopItemDataTest, AnItemWithASecondPriceIsOfferedUpToItsThresholdAndThenUpToTheCap) {
    SetTable<MasterGameControlParametersData>("game_control_parameters", {{1, Threshold}});
    MyProfile().m_Coin = 100000;
    MyProfile().m_Gem = 1000;
    // Money is plentiful here, 100000 coins being enough for 250 dice, so the room decides. Owning
    // 7 leaves 10 - 7 = 3. Owning exactly 10 already brings the second price, and 89 more fill the
    // cap of 99.
    const struct {
        int owned;
        int cap;
        int most;
        bool isSecondPrice;
    } cases[] = {
        {0, Threshold, Threshold, false},
        {7, Threshold, 3, false},
        {Threshold, UserItemData::NumMaxBoardItem, 89, true},
        {UserItemData::NumMaxBoardItem, UserItemData::NumMaxBoardItem, 0, true},
    };
    for (const auto& test : cases) {
        // Adds only the difference, so the holding is exactly the case's number whatever the case
        // before it left.
        MyItems().AddBoardItem(Die, test.owned - MyItems().GetBoardItemNum(Die));
        const BoardShopItemData item = DieOnSale();
        EXPECT_EQ(item.OwnedCap(), test.cap) << test.owned;
        EXPECT_EQ(item.GetNumOfMaxBuy(), test.most) << test.owned;
        EXPECT_EQ(item.UseExtraPrice(), test.isSecondPrice) << test.owned;
        EXPECT_EQ(item.UnitPrice().amount, test.isSecondPrice ? ExtraPrice : Price) << test.owned;
    }
}

TEST_F(BoardShopItemDataTest, TheLargestQuantityStopsAtWhatCanBePaidButOffersTheRoomUntested) {
    SetTable<MasterGameControlParametersData>("game_control_parameters", {{1, Threshold}});
    MyItems().AddBoardItem(Die, 5);
    // Five owned leave room for five. 1600 coins pay for four, yet five are offered and
    // CanBuyNum(5) is false; 800 coins give 2.
    const struct {
        int coins;
        int most;
    } cases[] = {{4 * Price, 5}, {2 * Price, 2}, {Price - 1, 0}};
    for (const auto& test : cases) {
        MyProfile().m_Coin = test.coins;
        const BoardShopItemData item = DieOnSale();
        EXPECT_EQ(item.GetNumOfMaxBuy(), test.most) << test.coins;
        EXPECT_EQ(item.CanBuyNum(test.most), test.most * Price <= test.coins) << test.coins;
    }
}

} // namespace

TEST_F(BoardShopItemDataTest, TheLockFollowsTheCityRankUnlessThePlayerHasReachedTheLevelThatOpensIt) {
    MyProfile().m_UserLevel = 5;
    // Reaching the rank is enough (3 of 3). A player level of 5 opens an item that asks for 5 even
    // where the city rank falls short, but not one that asks for 6. With all three at -1 the item
    // stays locked, although -1 is not below -1.
    const struct {
        int cityRank;
        int unlockRank;
        int unlockUserRank;
        bool isLocked;
    } cases[] = {
        {-1, -1, -1, true}, {2, 3, -1, true}, {3, 3, -1, false}, {2, 3, 5, false}, {2, 3, 6, true}, {0, -1, 4, false},
    };
    for (const auto& test : cases) {
        BoardShopItemData item = DieOnSale();
        item.CityRank = test.cityRank;
        item.UnlockRank = test.unlockRank;
        item.UnlockUserRank = test.unlockUserRank;
        EXPECT_EQ(item.IsLocked(), test.isLocked)
            << test.cityRank << " " << test.unlockRank << " " << test.unlockUserRank;
    }
}

TEST_F(BoardShopItemDataTest, APriceOfManyUnitsStopsAtTheLargestAmount) {
    EXPECT_EQ(BoardShopItemData::GetItemPrice(Price, 3), 3 * Price);
    EXPECT_EQ(BoardShopItemData::GetItemPrice(Price, 0), 0);
    // Twice the largest int would overflow, so the total stays at that largest value.
    EXPECT_EQ(BoardShopItemData::GetItemPrice(std::numeric_limits<int>::max(), 2), std::numeric_limits<int>::max());
}
