#include "net/AnswerGaps.h"

#include "data/user/MyData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserProfileData.h"

#include <array>
#include <utility>

namespace {

constexpr std::array OwnRecordKeys = {"User_info", "user_info"};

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

/// A counter is a whole number, never below zero.
bool IsCount(const engine::Value* given) {
    return given && given->IsInteger() && given->AsInt64() >= 0;
}

bool IsAboutSomeoneElse(const engine::Value& record, const UserProfileData& profile) {
    const engine::Value* const id = record.Find("user_id");
    return id && id->IsString() && !profile.m_UserID.empty() && id->AsString() != profile.m_UserID;
}

} // namespace

void FillOwnValueGaps(engine::Value& answer) {
    if (!UserDataManager::isExist() || !answer.IsObject()) return;
    const UserProfileData& profile = MyProfile();
    for (const char* key : OwnRecordKeys) {
        const engine::Value* const found = answer.Find(key);
        if (!found || !found->IsObject() || IsAboutSomeoneElse(*found, profile)) continue;
        engine::Value record = *found;
        for (const auto& [name, held] : OwnCounters(profile)) {
            const engine::Value* const given = record.Find(name);
            if (!IsCount(given)) record.Set(name, held);
        }
        answer.Set(key, std::move(record));
    }
}
