#include "data/user/MyData.h"
#include "data/user/UserProfileData.h"
#include "server/Feature.h"
#include "shops/ShopCalls.h"
#include "shops/gacha/GachaCalls.h"
#include "shops/recycle/RecyclingShopCalls.h"
#include "social/FriendCalls.h"
#include "tests/support/BoardJourney.h"

namespace {

using server::Fault;

/// The player's own record in answers: what an answer leaves out keeps what the player holds, and a count below zero
/// is taken as 0.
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
        Server().AddFault({.path = path, .kind = Fault::Kind::Answer, .text = answer.dump()});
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

    Answer("recycle/trade", server::Json::object(), std::make_shared<NetworkRequestRecycleTrade>(1));
    EXPECT_EQ(MyProfile().m_Gem, 37);
    EXPECT_EQ(MyProfile().m_Coin, 500);

    const auto list = std::make_shared<NetworkRequestGachaListGet>();
    Answer("gacha/list", {{"Banner", server::Json::array()}, {"List", server::Json::array()}}, list);
    EXPECT_EQ(list->response().User_info.gacha_ticket, 4);
    EXPECT_EQ(list->response().User_info.friend_point, 90);
}

// A record that leaves out the player's names does not empty them; a count below zero is 0, a missing one kept.
TEST_F(OwnRecordTest, ARecordKeepsWhatItLeavesOutAndFloorsCountsBelowZero) {
    Answer("shop/buy", {{"User_info", {{"purrel_coins_num", -20}, {"purrel_gems_num", 30}}}},
           std::make_shared<NetworkRequestShopBuy>(101001, 1, 1));
    EXPECT_EQ(MyProfile().m_UserName, "みかん");
    EXPECT_EQ(MyProfile().m_UserID, m_HeldId);
    EXPECT_EQ(MyProfile().m_Coin, 0);
    EXPECT_EQ(MyProfile().m_Gem, 30);
    EXPECT_EQ(MyProfile().m_Apple, 60);

    MyProfile().InitialMoveNum(3);
    Answer("friend/wish/get/dice",
           {{"ButtonStatus", 0}, {"User_info", {{"movable_count_remain", -1}, {"movable_count_max", 5}}}},
           std::make_shared<NetworkRequestFriendWishDiceGet>("12"));
    EXPECT_EQ(MyProfile().NumMove(), 0);
    EXPECT_EQ(MyProfile().m_MaxMove, 5);
}

} // namespace
