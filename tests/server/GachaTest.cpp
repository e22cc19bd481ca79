/*
 * Plays the gacha through its calls and compares the wallet before and after with what each button
 * should cost and draw. Hold sets the wallet to known amounts, Play presses a button, and HeldOf
 * reads a currency back from the stored player. Further tests cover plays that are refused, the
 * free daily play, the prize details and the split of gems into bought and given.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr int Sparkling = 1;
constexpr int Daily = 2;

class GachaTest : public ServerTest {
protected:
    // Overwrites the three balances instead of adding to them, and leaves paidGems as it is.
    void Hold(int gems, int tickets, int friendPoints) {
        Edit([=](Player& player) {
            player.State<Wallet>().gems = gems;
            player.State<Wallet>().gachaTickets = tickets;
            player.State<Wallet>().friendPoints = friendPoints;
        });
    }

    Json Play(int gacha, int button) { return Post("gacha/play", {{"gacha_id", gacha}, {"button", button}}); }

    int HeldOf(RewardType type) {
        int held = 0;
        Edit([&](Player& player) { held = Held(player, type); });
        return held;
    }
};

TEST_F(GachaTest, APlayChargesByTheButtonsPlaceAndDrawsOneTenOrEleven) {
    const struct {
        int button;
        RewardType currency;
        int price;
        size_t draws;
    } cases[] = {{1, RewardType::Diamond, 50, 1},      {2, RewardType::Diamond, 500, 11},
                 {3, RewardType::FriendPoint, 200, 1}, {4, RewardType::FriendPoint, 2000, 10},
                 {5, RewardType::GachaTicket, 1, 1},   {6, RewardType::GachaTicket, 10, 11}};
    for (const auto& test : cases) {
        // Refilled for every case, so no button depends on what an earlier one spent. Button 2,
        // for example, takes 5000 gems down to 4500 and draws 11.
        Hold(5000, 50, 5000);
        const int before = HeldOf(test.currency);
        const Json answer = Play(Sparkling, test.button);
        EXPECT_EQ(HeldOf(test.currency), before - test.price) << test.button;
        EXPECT_EQ(answer["All"].size(), test.draws) << test.button;
        EXPECT_EQ(answer["Gacha_result"].size(), test.draws) << test.button;
        // Each draw ends up either in Reward or in Present, so only their sum is fixed.
        EXPECT_EQ(answer["Reward"].size() + answer["Present"].size(), test.draws) << test.button;
    }
}

TEST_F(GachaTest, APlayThatCannotBePaidChangesNothing) {
    // One gem short of the 50 that button 1 costs. Button 7 lies beyond the six that exist and is
    // refused with a different status.
    Hold(49, 0, 0);
    EXPECT_EQ(StatusOf("gacha/play", {{"gacha_id", Sparkling}, {"button", 1}}), Status::NotEnough);
    EXPECT_EQ(StatusOf("gacha/play", {{"gacha_id", Sparkling}, {"button", 7}}), Status::NotAllowed);
    EXPECT_EQ(HeldOf(RewardType::Diamond), 49);
    Edit([](Player& player) { EXPECT_TRUE(player.State<Decorations>().owned.empty()); });
}

TEST_F(GachaTest, TheDailyButtonIsFreeOnceADay) {
    Hold(100, 0, 0);
    // Asks for the list afresh on every call. A missing entry gives -1, which matches neither 0
    // nor 1 and so fails the test.
    const auto restFree = [this] {
        // The answer is held in a local because a loop directly over a part of the temporary could
        // outlive it.
        const Json lineup = Post("gacha/list");
        for (const Json& entry : lineup["List"]) {
            if (entry["gacha_id"].get<int>() == Daily && entry["button"].get<int>() == 1) {
                return entry["rest_free"].get<int>();
            }
        }
        return -1;
    };
    EXPECT_EQ(restFree(), 1);
    Play(Daily, 1);
    EXPECT_EQ(HeldOf(RewardType::Diamond), 100);
    EXPECT_EQ(restFree(), 0);
    // The free play is used up, so this one costs 30 gems and leaves 70 of the 100.
    Play(Daily, 1);
    EXPECT_EQ(HeldOf(RewardType::Diamond), 70);
    Wait(Day);
    EXPECT_EQ(restFree(), 1);
}

TEST_F(GachaTest, TheDetailListsThePrizesAndSixRates) {
    const Json detail = Post("gacha/detail", {{"gacha_id", Sparkling}})["Detail"];
    EXPECT_FALSE(detail["Lineup"].empty());
    EXPECT_EQ(detail["Rate"]["rare3"].get<double>(), 12.5);
    EXPECT_EQ(detail["Rate"].size(), 6u);
}

TEST_F(GachaTest, TheDiamondBreakdownKeepsBoughtAndGivenApart) {
    Edit([](Player& player) {
        // The gems include the paid ones, so the free part is the difference: 45 - 30 = 15.
        player.State<Wallet>().gems = 45;
        player.State<Wallet>().paidGems = 30;
    });
    const Json breakdown = Post("user/diamond/breakdown");
    EXPECT_EQ(breakdown["PaymentGem"], 30);
    EXPECT_EQ(breakdown["FreeGem"], 15);
}

} // namespace
} // namespace server
