#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "deco/SaleCalls.h"
#include "deco/harvest/DecoHarvestCalls.h"
#include "deco/menus/DecoLevelUpCalls.h"
#include "server/Feature.h"
#include "shops/ShopCalls.h"
#include "shops/gacha/GachaCalls.h"
#include "shops/recycle/RecyclingShopCalls.h"
#include "social/FriendCalls.h"
#include "tests/support/BoardJourney.h"

namespace {

using server::Fault;

/// The player's own record in answers: what an answer leaves out keeps what the player holds, and so does a count below
/// zero, which cannot be so.
class OwnRecordTest : public BoardJourney {
protected:
    OwnRecordTest() {
        StartTurns();
        UserProfileData& profile = MyProfile();
        profile.m_Gem = 37;
        profile.m_Coin = 500;
        profile.m_Apple = 60;
        profile.m_Ticket = 4;
        profile.m_FriendPoint = 90;
        profile.m_UserName = "みかん";
        m_HeldId = profile.m_UserID;
    }

    /// Sends REQUEST, which the server answers with ANSWER in place of running the call.
    template <class Request>
    void Answer(const char* path, server::Json answer, std::shared_ptr<Request> request) {
        const server::Json earlier = server::Json::parse(Server().Requests("user/login").back().answer);
        answer["Status"] = 0;
        answer["DataVersion"] = earlier["DataVersion"];
        Server().AddFault({.path = path, .kind = Fault::Kind::Answer, .text = answer.dump(), .times = 1});
        Dispatch(request);
        WaitUntil("the answer", [&request] { return request->IsDone(); });
        ASSERT_TRUE(request->response()) << path;
    }

    std::string m_HeldId;
};

// Without its record, an answer has said nothing of the wallet: it stays as it was (37 diamonds and 500 coins, not 0).
TEST_F(OwnRecordTest, AnAnswerWithoutTheRecordKeepsTheWallet) {
    Answer("recycle/lineup", {{"ShuffleRestCount", 1}, {"Lineup", server::Json::array()}},
           std::make_shared<NetworkRequestRecycleLineupGet>(0));
    EXPECT_EQ(MyProfile().m_Gem, 37);
    EXPECT_EQ(MyProfile().m_Coin, 500);

    const auto list = std::make_shared<NetworkRequestGachaListGet>();
    Answer("gacha/list", {{"Banner", server::Json::array()}, {"List", server::Json::array()}}, list);
    EXPECT_EQ(list->response().User_info.gacha_ticket, 4);
    EXPECT_EQ(list->response().User_info.friend_point, 90);
}

// A call that charged the player and answers without the record leaves the wallet that the server now holds: the
// price is gone from it, as the server has taken it, and not back at the count before the trade.
TEST_F(OwnRecordTest, AChargeAnsweredWithoutTheRecordTakesItsPrice) {
    using MenuDefs::PaymentType;
    Answer("recycle/trade", server::Json::object(),
           std::make_shared<NetworkRequestRecycleTrade>(1, PaymentType::Diamond, 20));
    EXPECT_EQ(MyProfile().m_Gem, 17);
    EXPECT_EQ(MyProfile().m_Coin, 500);

    const server::Json newLineup = {{"ShuffleCount", 1}, {"Lineup", server::Json::array()}};
    Answer("recycle/lineup", newLineup, std::make_shared<NetworkRequestRecycleLineupGet>(1, PaymentType::Gold, 300));
    EXPECT_EQ(MyProfile().m_Coin, 200);
    Answer("recycle/lineup", newLineup, std::make_shared<NetworkRequestRecycleLineupGet>(0, PaymentType::Gold, 300));
    EXPECT_EQ(MyProfile().m_Coin, 200) << "reading the lineup costs nothing";

    // What the record does say is taken as it comes; only the counter that it leaves out pays the price.
    Answer("recycle/trade", {{"User_info", {{"purrel_gems_num", 30}}}},
           std::make_shared<NetworkRequestRecycleTrade>(2, PaymentType::Gold, 150));
    EXPECT_EQ(MyProfile().m_Gem, 30);
    EXPECT_EQ(MyProfile().m_Coin, 50);
    Answer("recycle/trade", server::Json::object(),
           std::make_shared<NetworkRequestRecycleTrade>(3, PaymentType::Gold, 80));
    EXPECT_EQ(MyProfile().m_Coin, 0) << "never below 0";

    // What was bought or grown is the point of these calls, not the record.
    Answer("shop/buy", {{"Deco_list", server::Json::array()}},
           std::make_shared<NetworkRequestShopBuy>(101001, 1, 2, PriceIn(PaymentType::Diamond, 10)));
    EXPECT_EQ(MyProfile().m_Gem, 20);
    Answer("deco/strengthen", {{"Deco", {{"id", 1}, {"level", 2}}}},
           std::make_shared<NetworkRequestDecoLevelUp>(1, 2, 25, 2));
    EXPECT_EQ(MyProfile().m_Apple, 35);
}

// A sale answered without the record has sold all the same: the crystals are as the answer says and the price is
// paid, 500 coins and 120; nothing of a price check is paid.
TEST_F(OwnRecordTest, ASaleAnsweredWithoutTheRecordPaysItsPrice) {
    constexpr int Crystal = 400001;
    Answer("sale/crystal", {{"Price", 120}, {"CrystalId", Crystal}, {"CrystalNum", 0}},
           std::make_shared<NetworkRequestSaleCrystal>(Crystal, 1, 100));
    EXPECT_EQ(MyProfile().m_Coin, 620);
    EXPECT_EQ(MyItems().GetCrystalNum(Crystal), 0);

    const server::Json sold = {{"SaleDecoList", {{{"id", 1}, {"price", 300}}, {{"id", 2}, {"price", 200}}}}};
    const auto sale = std::make_shared<NetworkRequestDecoSale>(std::vector{1, 2}, false);
    Answer("deco/sale", sold, sale);
    EXPECT_EQ(sale->response().GainedCoins, 500);
    EXPECT_EQ(MyProfile().m_Coin, 1120);
    Answer("deco/sale", sold, std::make_shared<NetworkRequestDecoSale>(std::vector{1, 2}, true));
    EXPECT_EQ(MyProfile().m_Coin, 1120) << "a price check sells nothing";
}

// A sale whose answer leaves out the price, or what is left of the crystal, has sold all the same: the coins are the
// record's, and what the answer does not say is the device's own reckoning (4 crystals at 30 coins each).
TEST_F(OwnRecordTest, ASaleAnsweredWithoutItsPriceOrWhatIsLeftIsTheDevicesReckoning) {
    constexpr int Crystal = 400001;
    MyItems().AddCrystalData(Crystal, 6);
    ASSERT_EQ(MyItems().GetCrystalNum(Crystal), 6);
    const auto withRecord = std::make_shared<NetworkRequestSaleCrystal>(Crystal, 4, 30);
    Answer("sale/crystal", {{"User_info", {{"purrel_coins_num", 650}}}, {"CrystalId", Crystal}}, withRecord);
    EXPECT_EQ(MyProfile().m_Coin, 650);
    EXPECT_EQ(withRecord->Paid(), 150) << "the coins that the record gained";
    EXPECT_EQ(MyItems().GetCrystalNum(Crystal), 2);

    const auto withNothing = std::make_shared<NetworkRequestSaleCrystal>(Crystal, 2, 30);
    Answer("sale/crystal", server::Json::object(), withNothing);
    EXPECT_EQ(MyProfile().m_Coin, 710);
    EXPECT_EQ(withNothing->Paid(), 60);
    EXPECT_EQ(MyItems().GetCrystalNum(Crystal), 0);

    const auto apples = std::make_shared<NetworkRequestSaleApple>(5, 10);
    Answer("sale/apple", {{"User_info", {{"apples_num", 0}}}}, apples);
    EXPECT_EQ(MyProfile().m_Coin, 760) << "the coins that the record left out gain the sale's price";
    EXPECT_EQ(apples->Paid(), 50);
}

// A harvest answered without the record has given what was harvested all the same: the device's count of it, up to
// the cap of its counter, and a gain never lowers a count that stands above the cap.
TEST_F(OwnRecordTest, AHarvestAnsweredWithoutTheRecordGivesWhatWasHarvestedUpToTheCap) {
    constexpr int Coins = 100001;
    constexpr int Apples = 100002;
    MyProfile().m_MaxApple = 70;
    const std::map<int, int> harvested = {{Coins, 30}, {Apples, 25}};
    Answer("deco/harvest", {{"harvest_date", ""}},
           std::make_shared<NetworkRequestDecoHarvest>(std::vector{1, 2}, false, harvested));
    EXPECT_EQ(MyProfile().m_Coin, 530);
    EXPECT_EQ(MyProfile().m_Apple, 70) << "60 and 25 apples, held to the cap of 70";
    EXPECT_EQ(MyProfile().m_Gem, 37);

    MyProfile().m_Apple = 90;
    Answer("deco/harvest", {{"harvest_date", ""}},
           std::make_shared<NetworkRequestDecoHarvest>(std::vector{3}, false, std::map<int, int>{{Apples, 5}}));
    EXPECT_EQ(MyProfile().m_Apple, 90);
}

// The prizes are the point of a play: an answer without the record gives them, and takes the play's price, in the
// currency that paid it.
TEST_F(OwnRecordTest, APlayAnsweredWithoutTheRecordGivesItsPrizes) {
    constexpr int Crystal = 400001;
    const int crystals = MyItems().GetCrystalNum(Crystal);
    const server::Json prize = {{"category", 5}, {"item_id", Crystal}, {"count", 1}, {"is_new", 0}};
    const server::Json answer = {
        {"Gacha_result", {{{"item_id", Crystal}, {"category", 5}}}}, {"Reward", {prize}}, {"All", {prize}}};
    const auto play = std::make_shared<NetworkRequestGachaPlay>(1, 1, 0, 0, 30);
    Answer("gacha/play", answer, play);
    EXPECT_EQ(play->response().gacha_all_info.size(), 1u);
    EXPECT_EQ(MyItems().GetCrystalNum(Crystal), crystals + 1);
    EXPECT_EQ(MyProfile().m_Gem, 7);
    EXPECT_EQ(MyProfile().m_Ticket, 4);

    Answer("gacha/play", answer, std::make_shared<NetworkRequestGachaPlay>(1, 5, 0, 1, 1));
    EXPECT_EQ(MyProfile().m_Ticket, 3);
    Answer("gacha/play", answer, std::make_shared<NetworkRequestGachaPlay>(1, 3, 0, 2, 0));
    EXPECT_EQ(MyProfile().m_FriendPoint, 90) << "a free play costs nothing";
}

// A record that leaves out the player's names does not empty them; a count below zero is read as a missing one: what
// the player holds, less the call's price.
TEST_F(OwnRecordTest, ARecordKeepsWhatItLeavesOutAndWhatItCountsBelowZero) {
    Answer("shop/buy", {{"User_info", {{"purrel_coins_num", -20}, {"purrel_gems_num", 30}}}},
           std::make_shared<NetworkRequestShopBuy>(101001, 1, 1, CallPrice{"purrel_coins_num", 100}));
    EXPECT_EQ(MyProfile().m_UserName, "みかん");
    EXPECT_EQ(MyProfile().m_UserID, m_HeldId);
    EXPECT_EQ(MyProfile().m_Coin, 400);
    EXPECT_EQ(MyProfile().m_Gem, 30);
    EXPECT_EQ(MyProfile().m_Apple, 60);

    MyProfile().InitialMoveNum(3);
    Answer("friend/wish/get/dice",
           {{"ButtonStatus", 0}, {"User_info", {{"movable_count_remain", -1}, {"movable_count_max", 5}}}},
           std::make_shared<NetworkRequestFriendWishDiceGet>("12"));
    EXPECT_EQ(MyProfile().NumMove(), 3);
    EXPECT_EQ(MyProfile().m_MaxMove, 5);
}

} // namespace
