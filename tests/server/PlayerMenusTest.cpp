/*
 * Covers three groups of calls: the present box, the hand-over of an account to another device by
 * code, and the debug calls. The present tests fill the box through Edit and then list, open or
 * delete by post, so that the answers can be checked against known holdings. The hand-over test
 * follows one code from its creation to its use, with wrong attempts in between. The debug calls
 * are sent to a server in normal mode and to one in development mode.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr int Dice = 100011;

using ServerPresents = ServerTest;

TEST_F(ServerPresents, PagesAreClampedAndEachPresentSaysWhetherItFits) {
    Edit([](Player& player) {
        // Emptied first, so that the positions and the page count below depend only on what is
        // sent here.
        player.State<PresentBox>() = {};
        // The cap is 99, so there is room for two: one more makes 98 and fits, five more would
        // make 102 and do not.
        player.State<Inventory>().boardItems[Dice] = 97;
        SendPresent(player, Reward::OfItem(Dice, 1), "fits");
        SendPresent(player, Reward::OfItem(Dice, 5), "overflows");
        SendPresent(player, {RewardType::None, 0, 1}, "cannot be held");
        // Nine more make twelve presents, which is a page of ten and a page of two.
        for (int gift = 0; gift < 9; ++gift) {
            SendPresent(player, {RewardType::Coin, 0, 10}, "");
        }
    });
    // Pages count from 1: page 0 is moved up to 1, and page 7 further down is moved back to 2.
    const Json first = Post("user/present/list", {{"page", 0}});
    EXPECT_EQ(first["Page"], 1);
    EXPECT_EQ(first["PageAll"], 2);
    ASSERT_EQ(first["PresentList"].size(), 10u);
    EXPECT_EQ(first["PresentList"][0]["status"], 1);
    EXPECT_EQ(first["PresentList"][1]["status"], 2);
    EXPECT_EQ(first["PresentList"][1]["have"], 97);
    EXPECT_EQ(first["PresentList"][1]["max"], 99);
    EXPECT_EQ(first["PresentList"][2]["status"], 3);
    const Json last = Post("user/present/list", {{"page", 7}});
    EXPECT_EQ(last["Page"], 2);
    EXPECT_EQ(last["PresentList"].size(), 2u);
}

TEST_F(ServerPresents, OpeningGivesUpToTheCapOnceAndKeepsWhatCannotBeTaken) {
    int overflowing = 0;
    int full = 0;
    Edit([&](Player& player) {
        player.State<PresentBox>() = {};
        player.State<Inventory>().boardItems[Dice] = 97;
        SendPresent(player, Reward::OfItem(Dice, 5), "");
        // lastId is read right after sending, while it still belongs to this present.
        overflowing = player.State<PresentBox>().lastId;
    });
    const Json opened = Post("user/present/open", {{"present_ids", {overflowing}}});
    ASSERT_EQ(opened["Open"].size(), 1u);
    // The answer gives the present's full count of 5, though only two were taken, from 97 to 99.
    EXPECT_EQ(opened["Open"][0]["count"], 5);
    EXPECT_FALSE(opened["Open"][0].contains("text_id"));
    // A present opened in part is used up; the three that did not fit are not left in the box.
    EXPECT_EQ(StatusOf("user/present/open", {{"present_ids", {overflowing}}}), Status::NotAllowed);
    Edit([&](Player& player) {
        EXPECT_EQ(Held(player, RewardType::BoardItem, Dice), 99);
        SendPresent(player, Reward::OfItem(Dice, 1), "");
        full = player.State<PresentBox>().lastId;
    });
    // At 99 nothing can be taken, so the open is refused and the present stays, as the successful
    // delete after it shows.
    EXPECT_EQ(StatusOf("user/present/open", {{"present_ids", {full}}}), Status::NotAllowed);
    EXPECT_EQ(StatusOf("user/present/delete", {{"id", full}}), Status::Success);
    EXPECT_EQ(StatusOf("user/present/delete", {{"id", full}}), Status::NotAllowed);
}

using ServerHandOver = ServerTest;

TEST_F(ServerHandOver, ACodeIsGoodOnlyWithItsOwnDisplayIdAndOnlyOnce) {
    std::string ownId;
    Edit([&](Player& player) { ownId = player.State<Profile>().displayId; });
    EXPECT_EQ(StatusOf("device/change/create/serial", {{"display_id", "100000000"}}), Status::NotAllowed);
    const std::string code = Post("device/change/create/serial", {{"display_id", ownId}})["Serial"];
    ASSERT_EQ(code.size(), 12u);

    EXPECT_EQ(StatusOf("device/change/confirmation", {{"serial_code", "WRONG"}, {"display_id", ownId}}),
              Status::NotAllowed);
    // Failed attempts do not use up the code: the right pair is accepted next.
    EXPECT_EQ(StatusOf("device/change/confirmation", {{"serial_code", code}, {"display_id", "100000000"}}),
              Status::NotAllowed);
    // Confirming only shows the account that the code stands for; the code is still good for the
    // input call.
    const Json account = Post("device/change/confirmation", {{"serial_code", code}, {"display_id", ownId}});
    EXPECT_EQ(account["User_info"]["display_id"], ownId);
    EXPECT_GE(account["User_info"]["user_level"], 1);

    const Json change = {{"serial_code", code}, {"display_id", ownId}};
    EXPECT_EQ(StatusOf("device/change/input/serial", change), Status::Success);
    // Refreshes the password that Post sends, so that the refusal below concerns the used code and
    // not the login.
    LogIn();
    EXPECT_EQ(StatusOf("device/change/input/serial", change), Status::NotAllowed);
}

using ServerDebugCalls = ServerTest;

// The area call is the same one that succeeds in development mode below, so the mode is what makes
// the difference.
TEST_F(ServerDebugCalls, AreRefusedOutsideDevelopmentMode) {
    EXPECT_NE(StatusOf("debug/allharvest"), Status::Success);
    EXPECT_NE(StatusOf("debug/areaopen", {{"world_id", 1}, {"area_no", 2}}), Status::Success);
}

class ServerDevelopmentCalls : public ServerTest {
protected:
    ServerDevelopmentCalls() : ServerTest({.isDevelopment = true}) {}
};

TEST_F(ServerDevelopmentCalls, OpenTheAskedAreaOfTheOwnWorld) {
    EXPECT_EQ(StatusOf("debug/areaopen", {{"world_id", 1}, {"area_no", 2}}), Status::Success);
    EXPECT_EQ(StatusOf("debug/areaopen", {{"world_id", 1}, {"area_no", 9}}), Status::InvalidRequest);
    // The refused request for area 9 left the level at 2.
    Edit([](Player& player) { EXPECT_EQ(player.State<Board>().areaLevel, 2); });
    EXPECT_EQ(StatusOf("debug/allharvest"), Status::Success);
}

} // namespace
} // namespace server
