/*
 * Holds the server's reward tables against the client's master data, so that no payout appears to
 * the player as a bare number. Every login, event point and event rank reward is gathered into one
 * list of kind, id and source, and each entry is then looked up through MenuUtility.
 */
#include "data/master/MasterDataManager.h"
#include "server/core/Tables.h"
#include "tests/support/BuiltContent.h"
#include "tests/support/MasterData.h"
#include "ui/screens/MenuUtility.h"

#include <gtest/gtest.h>

namespace {

using GameDefs::RewardItemType;

/// What the server's tables can pay, by the kind and id that its answers give, each with where it comes from.
struct Payment {
    RewardItemType type;
    int id;
    std::string source;
};

std::vector<Payment> PaymentsOfTheServer() {
    server::Tables tables(BuiltContentFolder() / "tables");
    std::vector<Payment> payments;
    const auto add = [&](int type, int id, const std::string& source) {
        payments.push_back({static_cast<RewardItemType>(type), id, source});
    };
    for (const server::Json& sheet : tables.Rows("login_bonus_sheets")) {
        // A sheet without days counts as empty.
        for (const server::Json& day : sheet.value("days", server::Json::array()))
            add(day[0], day[1], "login bonus sheet " + sheet["Id"].dump());
    }
    for (const server::Json& reward : tables.Rows("event_point_rewards"))
        add(reward["reward_type1"], reward["reward_id1"], "event point reward");
    for (const server::Json& band : tables.Rows("event_rank_rewards")) {
        // The id is the third value here, not the second as in a login day.
        for (const server::Json& item : band["Items"])
            add(item[0], item[2], "event rank reward");
    }
    return payments;
}

bool IsNumber(const std::string& text) {
    // An empty text is no number, so callers that forbid it must ask separately, as the check of
    // the name does.
    return !text.empty() && std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

TEST(RewardNames, EveryRewardThatTheServerPaysHasANameAndAPicture) {
    World world;
    LoadBuiltMasterData();
    const std::vector<Payment> payments = PaymentsOfTheServer();
    // With no payments the loop would pass without checking anything.
    ASSERT_FALSE(payments.empty());
    for (const Payment& payment : payments) {
        const std::string name = MenuUtility::GetRewardItemName(payment.type, payment.id);
        EXPECT_FALSE(name.empty() || IsNumber(name)) << payment.source << ": " << payment.id << " is named " << name;
        const std::string picture = MenuUtility::GetRewardItemImageName(payment.type, payment.id);
        EXPECT_FALSE(IsNumber(picture)) << payment.source << ": " << payment.id << " is pictured " << picture;
        // The lookups by id alone make sense only for a positive id; the others are identified by
        // their kind.
        if (payment.id > 0) {
            EXPECT_FALSE(IsNumber(MenuUtility::GetItemName(payment.id))) << payment.id;
            EXPECT_FALSE(IsNumber(MenuUtility::GetRewardItemName(payment.id))) << payment.id;
        }
    }
}

} // namespace
