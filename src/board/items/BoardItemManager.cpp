/*
 * Starts, renews and ends the effects of board items, keeping them in m_InEffectItemNo and the
 * item of the current turn in m_NowUseItemNo. A start comes from the player, the game or the
 * server's data and goes to SetupShotDice first; when that returns false, the item is set up as a
 * panel effect instead. Both paths enter the effect through Replace, which ends the same user's
 * former one. Changes to the map go through BoardItemRules, and turn counts are copied to the
 * owned items, where Initialize reads them.
 */
#include "board/items/BoardItemManager.h"

#include "board/items/BoardItemCalls.h"
#include "board/items/BoardItemRules.h"
#include "board/scene/GameSceneController.h"
#include "board/turn/BoardMessages.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserItemData.h"
#include "engine/scene/Describe.h"
#include "missions/MissionManager.h"
#include "ui/screens/MenuIndicator.h"

DESCRIBE(BoardItemManager, Component) {}

namespace {

const MasterData::MasterBoardItemData* MasterOf(int itemId) {
    return Master().GetMasterBoarditemData(itemId);
}

// Does nothing when the player has no record of the item, as an effect need not come from an owned
// one.
void MirrorTurns(int itemId, int turns) {
    if (UserBoardItemData* owned = MyItems().GetBoardItem(itemId)) owned->LeftTurn = turns;
}

} // namespace

bool BoardItemManager::SetUseItem(int itemMasterID, ItemUserType type) {
    return Use(itemMasterID, type, &PlayUsingAnimation);
}

bool BoardItemManager::SetUseItemWarp(int itemMasterID, const SelectCityData& selectCity, ItemUserType type) {
    // The city can be captured by reference because Use calls the function before it returns.
    return Use(itemMasterID, type, [&selectCity](const auto& master) { PlayUsingAnimationWarp(master, selectCity); });
}

void BoardItemManager::PlayUsingAnimation(const MasterData::MasterBoardItemData& masterData) {
    BoardMessage::ToController(&ISugorokuSelectUseItemEvent::OnUseItem, masterData);
}

void BoardItemManager::PlayUsingAnimationWarp(const MasterData::MasterBoardItemData& /*masterData*/,
                                              const SelectCityData& selectCity) {
    BoardMessage::ToController(&ISugorokuSelectUseWarpItemEvent::OnUseWarpItem, selectCity);
}

bool BoardItemManager::Use(int itemMasterID, ItemUserType type, const UsingAnimation& playUsingAnimation) {
    // Read before the UseBoardItem call below. It decides only for items that must be owned, so an
    // exempt item passes even when the turn's item has been used.
    const bool isAtHand = !IsNowTurnItemUsed() && MyItems().GetBoardItemNum(itemMasterID) > 0;
    const auto* master = MasterOf(itemMasterID);
    if (!master || (BoardItemRules::MustBeOwned(itemMasterID) && !isAtHand)) return false;

    MyItems().UseBoardItem(itemMasterID);
    m_NowUseItemNo = itemMasterID;
    // For a dice item this only enters the effect; ShowDice arms the dice later from
    // m_NowUseItemNo.
    if (!SetupShotDice(itemMasterID, type)) SetupPanelEffect(itemMasterID, type, 0);
    playUsingAnimation(*master);
    if (MissionManager::isExist() && master->Saleable)
        MissionManager::Instance()->AddCount_Use(MissionDefs::ItemType::Board, itemMasterID, 1);
    return true;
}

// Unlike Use, this checks no ownership and leaves m_NowUseItemNo alone, so an imposed effect does
// not take up the turn's item.
bool BoardItemManager::SetSystemUseItem(int itemMasterID, ItemUserType type, int addTurn) {
    if (!MasterOf(itemMasterID)) return false;
    MyItems().UseBoardItem(itemMasterID);
    if (SetupShotDice(itemMasterID, type)) {
        SetDiceType(itemMasterID);
    } else {
        SetupPanelEffect(itemMasterID, type, addTurn);
    }
    return true;
}

bool BoardItemManager::LoadBoardItemFromAPI(int itemMasterID, ItemUserType type, int leftTurn) {
    const auto scene = GameSceneController::Instance();
    const auto* master = MasterOf(itemMasterID);
    if (!master || (scene && !scene->IsNowMyMap())) return false;

    // A full count means that no turn has passed since the player used the item. With a
    // DurationTime of 3, a leftTurn of 3 marks it as this turn's item, and 2 does not.
    const bool wasUsedThisTurn = type == ItemUserType::player && leftTurn == master->DurationTime;
    if (wasUsedThisTurn) m_NowUseItemNo = itemMasterID;
    if (SetupShotDice(itemMasterID, type)) {
        SetDiceType(itemMasterID);
    } else {
        SetupPanelEffectFromAPI(itemMasterID, type, leftTurn);
    }
    return true;
}

void BoardItemManager::UpdatePanelEffectFromAPI(int useItemNo, ItemUserType userType, int leftTurn) {
    if (!MasterOf(useItemNo)) return;
    const auto effect = std::ranges::find(m_InEffectItemNo, useItemNo, &EffectInfo::itemNo);
    if (effect == m_InEffectItemNo.end()) return Replace({useItemNo, leftTurn, userType});

    // A listed effect keeps its user, and only its count changes. At 0 the map is restored at
    // once, while the entry stays for UpdateItem to remove.
    effect->leftTurns = leftTurn;
    MirrorTurns(useItemNo, leftTurn);
    if (leftTurn == 0) BoardItemRules::TakeOffMap(useItemNo);
}

// Works from the LeftTurn of the owned items and does not fill m_InEffectItemNo. A negative count
// is in force too, so only 0 is passed over.
void BoardItemManager::Initialize() {
    for (const UserBoardItemData& owned : MyItems().BoardItemList()) {
        const auto* master = MasterOf(owned.MasterId);
        if (!master || owned.LeftTurn == 0) continue;
        SetDiceType(owned.MasterId);
        if (master->Category != GameDefs::BoardItemCategory::Dice) BoardItemRules::ApplyToMap(owned.MasterId);
    }
}

bool BoardItemManager::SetupShotDice(int useItemNo, ItemUserType userType) {
    const auto changesDice = [](const EffectInfo& effect) { return BoardItemRules::ChangesDice(effect.itemNo); };
    const auto* master = MasterOf(useItemNo);
    if (!master || master->Category != GameDefs::BoardItemCategory::Dice) {
        // The plain die is set only when no listed effect changes the dice; otherwise a new panel
        // effect would undo the dice already armed.
        if (std::ranges::none_of(m_InEffectItemNo, changesDice)) SetDiceType(0);
        return false;
    }
    // Ends the dice effects of all users, where Replace ends only those of this one. Together they
    // keep at most one dice effect in the list.
    EndEffects(changesDice);
    Replace({useItemNo, useItemNo == Id::BOARDITEM_ROSAMEL_DICE_1_3 ? 2 : 1, userType});
    return true;
}

void BoardItemManager::SetupPanelEffect(int useItemNo, ItemUserType userType, int addTurn) {
    // The caller must have checked that the item exists. A negative duration passes unchanged,
    // since adding a turn to -1 would give 0, which means ended. A duration of 3 with an addTurn
    // of 1 gives 4.
    const int duration = MasterOf(useItemNo)->DurationTime;
    SetupPanelEffectFromAPI(useItemNo, userType, duration < 0 ? duration : duration + std::max(addTurn, 0));
    if (useItemNo == Id::BOARDITEM_ROSAMEL_BLOCK_ROOT) StartRoutine(RouteBlockSend());
}

void BoardItemManager::SetupPanelEffectFromAPI(int useItemNo, ItemUserType userType, int leftTurn) {
    // Replace must come first: if the user's former effect was the same item, taking it off the
    // map afterwards would undo the new one.
    Replace({useItemNo, leftTurn, userType});
    BoardItemRules::ApplyToMap(useItemNo);
}

// The argument must not refer to an entry of m_InEffectItemNo, because the reset erases from that
// list before the push reads it.
void BoardItemManager::Replace(const EffectInfo& effect) {
    UserTypeResetItem(effect.userType);
    m_InEffectItemNo.push_back(effect);
    MirrorTurns(effect.itemNo, effect.leftTurns);
}

Routine BoardItemManager::RouteBlockSend() {
    const Guard busy = ShowBusy();
    // A copy, because the board's list could change while a request is awaited.
    const std::vector<App::Vector2i> cells = MyBoard().RoadClosed;
    for (const App::Vector2i cell : cells) {
        // The requests go out one after another, and a cell whose map id is 0 is skipped.
        if (App::ToMapId(cell) != 0) co_await Call<NetworkRequestRouteBlockSet>(App::ToMapId(cell));
    }
}

// The map is restored before the entries are erased, since their item numbers are needed for it.
void BoardItemManager::EndEffects(const std::function<bool(const EffectInfo&)>& isEnding) {
    for (const EffectInfo& effect : m_InEffectItemNo) {
        if (isEnding(effect)) BoardItemRules::TakeOffMap(effect.itemNo);
    }
    std::erase_if(m_InEffectItemNo, isEnding);
}

void BoardItemManager::UserTypeResetItem(ItemUserType type) {
    EndEffects([type](const EffectInfo& effect) { return effect.userType == type; });
}

// Lowers no count itself and leaves the map alone; UpdatePanelEffectFromAPI restores the map when
// it sets a count to 0.
void BoardItemManager::UpdateItem() {
    m_NowUseItemNo = 0;
    std::erase_if(m_InEffectItemNo, [](const EffectInfo& effect) { return effect.leftTurns == 0; });
}

void BoardItemManager::GoalResetItem() {
    m_NowUseItemNo = 0;
    EndEffects([](const EffectInfo& effect) { return BoardItemRules::EndsOnArrival(effect.itemNo); });
}

void BoardItemManager::ResetItem() {
    m_NowUseItemNo = 0;
    m_InEffectItemNo.clear();
}

void BoardItemManager::SetDiceType(int useItemNo) {
    const BoardItemRules::DiceSetup dice = BoardItemRules::DiceFor(useItemNo);
    if (const auto scene = GameSceneController::Instance()) scene->SetShotDice(dice.type, dice.count, dice.fixedValue);
}

void BoardItemManager::ShowDice() {
    const auto hud = GameMenuController::Instance();
    if (hud && hud->IsFadeIn()) return;
    // No one throws on another player's map, where a full-screen window's closing would otherwise bring them back.
    const auto& scene = GameSceneController::Instance();
    if (scene && !scene->IsNowMyMap()) return;
    // The rival's dice go before the turn's item. With neither, the number is 0 and DiceFor falls
    // back to one plain die.
    SetDiceType(IsHalfNumItem() ? Id::BOARDITEM_ROSAMEL_DICE_1_3 : m_NowUseItemNo);
}

void BoardItemManager::HideDice() {
    BoardMessage::ToManagers(&ISugorokuDiceRequestHandler::OnDestroyDice);
}
