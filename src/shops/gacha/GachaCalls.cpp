/*
 * Builds the request for a gacha play and books its answer. The constructor declares which counter
 * pays and how much; Perther then adds crystals, counts prizes and the play for the missions,
 * replaces the balances and ends with a usage report. The payment type is kept as a member because
 * the sent fields do not include it and the report needs it.
 */
#include "shops/gacha/GachaCalls.h"

#include "app/platform/Analytics.h"
#include "data/defs/GachaDefs.h"
#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "engine/util/Format.h"
#include "missions/MissionManager.h"

#include <algorithm>

namespace {

constexpr int CrystalReward = 5;
constexpr int DecorationReward = 7;

std::string PaymentName(int paymentType) {
    switch (paymentType) {
    case 0: return "Diamond";
    case 1: return "GachaTicket";
    case 2: return "FriendPoint";
    default: return "Unknown";
    }
}

/// The counter of the player's record that a play paid with PAYMENTTYPE takes its price from.
std::string_view CounterOf(int paymentType) {
    switch (static_cast<GachaDefs::CurrencyType>(paymentType)) {
    case GachaDefs::CurrencyType::Gem: return "purrel_gems_num";
    case GachaDefs::CurrencyType::Ticket: return "gacha_ticket";
    case GachaDefs::CurrencyType::FriendPoint: return "friend_point";
    }
    // A number outside the known currencies names no counter.
    return {};
}

} // namespace

NetworkRequestGachaPlay::NetworkRequestGachaPlay(int gachaId, int buttonNum, int playType, int paymentType, int price)
    : NetworkRequest(gachaId, buttonNum), m_PlayType(playType), m_PaymentType(paymentType) {
    // A negative price is raised to 0: -50 is declared as 0, and 300 stays 300.
    SetPrice({CounterOf(paymentType), std::max(price, 0)});
}

void NetworkRequestGachaPlay::Perther(const Response& answer) {
    const auto missions = MissionManager::Instance();
    // Each entry is one prize, whatever its count says.
    for (const NWGachaPlay::RewardInfo& reward : answer.reward_info) {
        if (reward.category == CrystalReward) {
            MyItems().AddCrystalData(reward.item_id, 1);
            if (missions) missions->AddCount_Get(MissionDefs::ItemType::Crystal, reward.item_id, 1);
        } else if (reward.category == DecorationReward) {
            // A decoration is only counted here, not added to the holdings. Entries of other
            // categories are passed over.
            if (missions) missions->AddCount_Get(MissionDefs::ItemType::DecoParts, reward.item_id, 1);
        }
    }
    UserProfileData& profile = MyProfile();
    // The balances are overwritten with the totals of the answer; no price is subtracted here.
    profile.m_Gem = answer.User_info.purrel_gems_num;
    profile.m_Coin = answer.User_info.purrel_coins_num;
    profile.m_FriendPoint = answer.User_info.friend_point;
    profile.m_Ticket = answer.User_info.gacha_ticket;
    // The second button counts as two plays, as the server counts it.
    if (missions) missions->AddCount_Gacha(m_Param.button);
    ReportUsage(answer);
}

void NetworkRequestGachaPlay::ReportUsage(const Response& answer) const {
    // An answer without prizes sends no event.
    if (answer.reward_info.empty()) return;
    const auto items = static_cast<int>(answer.reward_info.size());
    // Ten prizes from gacha 12 with payment type 1 are reported as "Gacha_12_10_GachaTicket".
    Analytics::CustomEvent(Format("Gacha_{0}_{1}_{2}", m_Param.gacha_id, items, PaymentName(m_PaymentType)),
                           {{"GachaID", m_Param.gacha_id}, {"PaymentType", m_PaymentType}, {"ItemNum", items}});
}
