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
/// the call has charged of it.
int64_t HeldAfterTheCharge(std::string_view name, int held, const std::optional<CallPrice>& charged) {
    if (!charged || charged->counter != name) return held;
    return std::max<int64_t>(int64_t{held} - charged->amount, 0);
}

void FillCounters(engine::Value& record, const UserProfileData& profile, const std::optional<CallPrice>& charged) {
    for (const auto& [name, held] : OwnCounters(profile)) {
        const engine::Value* const given = record.Find(name);
        const std::optional<int64_t> number = given ? AnswerRows::WholeNumberOf(*given) : std::nullopt;
        if (!number) {
            record.Set(name, HeldAfterTheCharge(name, held, charged));
        } else if (*number < 0) {
            record.Set(name, int64_t{0});
        }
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

void FillOwnValueGaps(engine::Value& answer, const std::optional<CallPrice>& charged) {
    if (!UserDataManager::isExist() || !answer.IsObject()) return;
    const UserProfileData& profile = MyProfile();
    for (const std::string_view key : OwnRecordKeys) {
        const engine::Value* const found = answer.Find(key);
        if (!found || !found->IsObject() || IsAboutSomeoneElse(*found, profile)) continue;
        engine::Value record = *found;
        FillCounters(record, profile, charged);
        FillNames(record, profile);
        answer.Set(key, std::move(record));
    }
}
