/*
 * Adds granted rewards and purchases to the player's profile, items and board, and reports gains
 * to the mission counters. The entry points at the end reduce their different records to a type,
 * an ID and a count for AddItem, which picks what to change. Opening an area is handled outside
 * AddItem, since it changes the board and has to be announced to the controller.
 */
#include "missions/MissionItemUtility.h"

#include "board/turn/BoardMessages.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "foundation/DebugCommon.h"
#include "missions/MissionManager.h"

using GameDefs::RewardItemType;
using MissionDefs::ItemType;

namespace MissionItemUtility {
namespace {

// Without a mission manager the gain is not counted, though the caller still adds the item.
void Report(ItemType type, int id, int count) {
    if (const auto& missions = MissionManager::Instance()) missions->AddCount_Get(type, id, count);
}

/// Nothing without a rank for the player's happy points.
std::optional<int> AppleCapOfRank() {
    const int points = MyProfile().m_HappyPoint[0];
    const auto* rank = Master().GetMasterHappyPointData(points);
    if (!rank) {
        DebugCommon::Log(fmt::format("MasterHappyPointData.... error.: {}", points));
        return std::nullopt;
    }
    return rank->AppleMax;
}

void AddApples(int count, std::optional<int> cap) {
    UserProfileData& profile = MyProfile();
    if (!cap) return;
    // A grant that does not fit is dropped whole, not cut down: with a cap of 20 and 18 held, 2
    // are added but 3 change nothing and are not reported. A negative count passes and stops at 0
    // below.
    if (count > *cap - profile.m_Apple) {
        DebugCommon::Log(fmt::format("Reached Apple Max : {}", *cap));
        return;
    }
    profile.SetApple(std::max(profile.m_Apple + count, 0));
    Report(ItemType::Apple, 0, count);
}

void AddDecorations(int id, int count) {
    // Adds one piece per call, limited for this grant alone. A count of 0 or less adds none.
    for (int added = 0; added < std::min(count, UserItemData::NumMaxSameIDDecoparts); ++added) {
        MyItems().AddUserDecopartsData(id, 1);
    }
    Report(ItemType::DecoParts, id, count);

    const auto* decoration = Master().GetMasterDecopartsData(id);
    const auto& menu = GameMenuController::Instance();
    // The decoration is already added by now; only the refresh of the lists depends on an open
    // menu and a known record.
    if (!decoration || !menu) return;
    menu->UpdateDecoPartsListDisplay(decoration, 1, false, false);
    menu->UpdateDecoListDisplay();
}

void AddItem(RewardItemType type, int id, int count) {
    UserProfileData& profile = MyProfile();
    switch (type) {
    case RewardItemType::Coin:
        profile.AddCoin(count);
        Report(ItemType::Coin, 0, count);
        break;
    case RewardItemType::Diamond:
        profile.AddGem(count);
        Report(ItemType::DiamondFree, 0, count);
        break;
    case RewardItemType::Crystal:
        MyItems().AddCrystalData(id, count);
        Report(ItemType::Crystal, id, count);
        break;
    case RewardItemType::Board:
        MyItems().AddBoardItem(id, count);
        Report(ItemType::Board, id, count);
        break;
    case RewardItemType::CharaCorde:
        MyItems().AddAvatarPartsData(id, true);
        // Owned or not owned, so the count is ignored and 1 is reported.
        Report(ItemType::CharaCord, id, 1);
        break;
    case RewardItemType::Apple:
        // The profile's own maximum is used when it is positive, otherwise the one of the rank.
        // SetReward goes by the rank alone.
        AddApples(count, profile.m_MaxApple > 0 ? std::optional(profile.m_MaxApple) : AppleCapOfRank());
        break;
    case RewardItemType::DecoParts: AddDecorations(id, count); break;
    case RewardItemType::Dice: profile.AddMoveNum(count); break;
    case RewardItemType::GachaTicket: profile.AddTicket(count); break;
    case RewardItemType::RecoveryTicket: profile.AddRecoveryTicket(count); break;
    case RewardItemType::FriendPoint: profile.AddFriendPoint(count); break;
    // Area openings and unknown types end here without effect.
    default: break;
    }
}

void AnnounceArea(int areaLevel, const std::vector<int>& destinations) {
    BoardMessage::ToController(&ISugorokuAreaOpenEvent::OnAreaOpen, areaLevel, destinations);
}

} // namespace

void SetReward(const MasterData::RewardData& reward) {
    switch (reward.Type) {
    case RewardItemType::Apple: AddApples(reward.Value, AppleCapOfRank()); break;
    // Only counted for the missions on this path; the player's items are not touched.
    case RewardItemType::DecoParts: Report(ItemType::DecoParts, reward.TableId, reward.Value); break;
    case RewardItemType::OpenAreaLv:
        if (MyBoard().AreaOpenLvSet(reward.Value)) AnnounceArea(reward.Value, MyBoard().AreaAddDistination());
        break;
    default: AddItem(reward.Type, reward.TableId, reward.Value);
    }
}

void SetRewardFromAPI(const RewardInfo& reward, const std::vector<int>& param) {
    if (reward.category != RewardItemType::OpenAreaLv) {
        AddItem(reward.category, reward.item_id, reward.count);
    } else if (MyBoard().AreaOpenLvSet(reward.count)) {
        // The destinations are stored before the announcement, so a listener that looks at the
        // board finds them.
        MyBoard().AddDistinations(param);
        AnnounceArea(reward.count, param);
    }
}

void SetBoughtItem(int category, int id, int count) {
    // The number is not checked here: one that matches no case in AddItem adds nothing.
    AddItem(static_cast<RewardItemType>(category), id, count);
}

} // namespace MissionItemUtility
