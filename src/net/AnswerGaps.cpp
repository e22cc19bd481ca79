#include "net/AnswerGaps.h"

#include "data/defs/MenuDefs.h"
#include "data/user/MyData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserProfileData.h"
#include "net/AnswerRows.h"

#include <utility>

namespace {

/// The counters that answers carry about the player and that their handlers write into the profile.
std::vector<std::pair<const char*, int>> OwnCounters(const UserProfileData& profile) {
    return {
        {"user_level", profile.m_UserLevel},
        {"exp_point", profile.m_NowExp},
        {"happy_point", profile.m_HappyPoint[0]},
        {"purrel_coins_num", profile.m_Coin},
        {"apples_num", profile.m_Apple},
        {"purrel_gems_num", profile.m_Gem},
        {"movable_count_remain", profile.NumMove()},
        {"movable_count_max", profile.m_MaxMove},
        {"dice_ticket_num", profile.m_RecoveryTicket},
        {"friend_point", profile.m_FriendPoint},
        {"gacha_ticket", profile.m_Ticket},
    };
}

/// The names that handlers copy from the record into the profile.
std::vector<std::pair<const char*, std::string>> OwnNames(const UserProfileData& profile) {
    return {
        {"user_id", profile.m_UserID},
        {"display_id", profile.m_UserDisplayID},
        {"user_name", profile.m_UserName},
    };
}

bool IsAboutSomeoneElse(const engine::Value& record, const UserProfileData& profile) {
    const engine::Value* const id = record.Find("user_id");
    return id && id->IsString() && !profile.m_UserID.empty() && id->AsString() != profile.m_UserID;
}

/// What the server holds of the counter NAME when its answer does not say: what the device holds, less the price that
/// the call has charged of it, and with what the call gave of it as far as its cap lets it grow. A gain never lowers a
/// count that already stands above the cap.
int64_t HeldAfterTheCall(std::string_view name, int held, const CallReckoning& reckoning) {
    int64_t after = held;
    if (reckoning.price && reckoning.price->counter == name)
        after = std::max<int64_t>(after - reckoning.price->amount, 0);
    for (const CallGain& gain : reckoning.gains) {
        if (gain.counter != name || gain.amount <= 0) continue;
        after = std::max(after, std::min<int64_t>(after + gain.amount, gain.cap));
    }
    return after;
}

void FillCounters(engine::Value& record, const UserProfileData& profile, const CallReckoning& reckoning) {
    for (const auto& [name, held] : OwnCounters(profile)) {
        const engine::Value* const given = record.Find(name);
        const std::optional<int64_t> number = given ? AnswerRows::WholeNumberOf(*given) : std::nullopt;
        // A counter below zero cannot be so: it says no more of what the server holds than a missing one.
        if (!number || *number < 0) record.Set(name, HeldAfterTheCall(name, held, reckoning));
    }
}

void FillNames(engine::Value& record, const UserProfileData& profile) {
    for (const auto& [name, held] : OwnNames(profile)) {
        const engine::Value* const given = record.Find(name);
        if (!given || !AnswerRows::IsText(*given)) record.Set(name, held);
    }
}

} // namespace

CallPrice PriceIn(MenuDefs::PaymentType type, int amount) {
    const int charged = std::max(amount, 0);
    switch (type) {
    case MenuDefs::PaymentType::Gold: return {"purrel_coins_num", charged};
    case MenuDefs::PaymentType::Diamond: return {"purrel_gems_num", charged};
    case MenuDefs::PaymentType::Apple: return {"apples_num", charged};
    }
    return {};
}

void FillOwnValueGaps(engine::Value& answer, const CallReckoning& reckoning) {
    if (!UserDataManager::isExist() || !answer.IsObject()) return;
    const UserProfileData& profile = MyProfile();
    for (const std::string_view key : OwnRecordKeys) {
        const engine::Value* const found = answer.Find(key);
        if (!found || !found->IsObject() || IsAboutSomeoneElse(*found, profile)) continue;
        engine::Value record = *found;
        FillCounters(record, profile, reckoning);
        FillNames(record, profile);
        answer.Set(key, std::move(record));
    }
}
