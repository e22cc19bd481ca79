#pragma once

#include "data/master/ids/MasterBoarditemsDefine.h"
#include "data/master/records/MasterBoardItemData.h"
#include "foundation/SingletonComponent.h"

struct SelectCityData;

/// Keeps the board items that are in force, and arms the dice for them. The server counts their turns down.
///
/// Each user has at most one effect, and at most one effect of anybody's changes the dice.
class BoardItemManager : public App::SingletonComponent<BoardItemManager> {
public:
    /// Who caused an effect.
    enum class ItemUserType { system, player, rosamel };

    struct EffectInfo {
        int itemNo = 0;
        int leftTurns = 0; ///< Negative for an effect without end.
        ItemUserType userType = ItemUserType::system;
    };

    // Starting effects

    /// False when the item is unknown or not owned, or when this turn has had its item.
    bool SetUseItem(int itemMasterID, ItemUserType type);
    bool SetUseItemWarp(int itemMasterID, const SelectCityData& selectCity, ItemUserType type);
    /// An effect that the game imposes. `addTurn` makes up for the turn that is about to end.
    bool SetSystemUseItem(int itemMasterID, ItemUserType type, int addTurn);
    bool LoadBoardItemFromAPI(int itemMasterID, ItemUserType type, int leftTurn);
    void UpdatePanelEffectFromAPI(int useItemNo, ItemUserType userType, int leftTurn);
    /// Applies what the owned items still have in force to a board that has just been built.
    void Initialize();

    // Ending effects

    void UserTypeResetItem(ItemUserType type);
    /// The end of a turn.
    void UpdateItem();
    /// Arriving at a destination lifts most of the rival's effects.
    void GoalResetItem();
    /// Forgets every effect, and leaves the map as it is.
    void ResetItem();

    /// Sets the dice out for the next throw on the own map.
    void ShowDice();
    void HideDice();
    /// Does nothing, and may be called at any time: the effects are read through the queries below.
    void EffectListDump() const {}

    // Queries

    bool IsNowEffectItem(int itemId) const;
    /// Whether the item may be used on top of what is in force.
    bool IsUseEffectItem(int itemId) const;
    int LeftTurnItem(int itemId) const;
    bool IsNowTurnItemUsed() const { return m_NowUseItemNo != 0; }
    int NowUseItem() const { return m_NowUseItemNo; }
    std::vector<int> GetEffectItems() const;
    std::vector<int> GetEffectItemsFromType(ItemUserType type) const;
    ItemUserType GetEffectItemUser(int itemId) const;
    int GetEffectItemIdFromUser(ItemUserType type) const;
    /// The first effect of that item, whatever its count; null when there is none.
    const EffectInfo* Find(int itemId) const;

    bool IsNowRosamelItem() const { return IsNowEffectItem(Id::BOARDITEM_BLOCK_ROSAMEL); }
    bool IsNowRedPanelItem() const { return IsNowEffectItem(Id::BOARDITEM_BLOCK_RED); }
    bool IsNowBluePanelItem() const { return IsNowEffectItem(Id::BOARDITEM_EFFECT_BLUE); }
    bool IsReShotDiceItem() const { return IsNowEffectItem(Id::BOARDITEM_DICE_REPLAY); }
    bool IsDoubleNumItem() const { return IsNowEffectItem(Id::BOARDITEM_DICE_DOUBLE); }
    bool IsHalfNumItem() const { return IsNowEffectItem(Id::BOARDITEM_ROSAMEL_DICE_1_3); }
    bool IsAddRedPanelItem() const { return IsNowEffectItem(Id::BOARDITEM_ROSAMEL_ADD_RED); }
    bool IsDisableBluePanelItem() const { return IsNowEffectItem(Id::BOARDITEM_ROSAMEL_BLOCK_BLUE); }
    bool IsShopClosedItem() const { return IsNowEffectItem(Id::BOARDITEM_ROSAMEL_BLOCK_SHOP); }
    bool IsInflationItem() const { return IsNowEffectItem(Id::BOARDITEM_ROSAMEL_INFLATION_DECO); }
    bool IsLoadClosedItem() const { return IsNowEffectItem(Id::BOARDITEM_ROSAMEL_BLOCK_ROOT); }
    bool IsBargainItem() const { return IsNowEffectItem(Id::BOARDITEM_LUCKY_BARGAIN); }
    bool IsRewardUpItem() const { return IsNowEffectItem(Id::BOARDITEM_LUCKY_REWARD_UP); }
    bool IsJustStopItem() const { return IsNowEffectItem(Id::BOARDITEM_LUCKY_JUST_STOP); }
    bool IsHideGoalItem() const { return IsNowEffectItem(Id::BOARDITEM_ROSAMEL_GOAL_HIDDEN); }
    bool IsDisableBoaldItems() const { return IsNowEffectItem(Id::BOARDITEM_ROSAMEL_ITEM_DISABLED); }
    bool IsChoicesHalfItems() const { return IsNowEffectItem(Id::BOARDITEM_ROSAMEL_CHOICES_HALF); }
    bool IsBlockPetitItem() const { return IsNowEffectItem(Id::BOARDITEM_ROSAMEL_BLOCK_PETIT); }

private:
    using Id = MasterBoarditemsDefine::ID;

    static void SetDiceType(int useItemNo);
    static Routine RouteBlockSend();

    using UsingAnimation = std::function<void(const MasterData::MasterBoardItemData&)>;

    bool Use(int itemMasterID, ItemUserType type, const UsingAnimation& playUsingAnimation);
    // The board shows the use; a warp ends in the move to the city.
    static void PlayUsingAnimation(const MasterData::MasterBoardItemData& masterData);
    static void PlayUsingAnimationWarp(const MasterData::MasterBoardItemData& masterData,
                                       const SelectCityData& selectCity);
    bool SetupShotDice(int useItemNo, ItemUserType userType);
    void SetupPanelEffect(int useItemNo, ItemUserType userType, int addTurn);
    void SetupPanelEffectFromAPI(int useItemNo, ItemUserType userType, int leftTurn);
    void Replace(const EffectInfo& effect);
    void EndEffects(const std::function<bool(const EffectInfo&)>& isEnding);

    int m_NowUseItemNo = 0;
    std::vector<EffectInfo> m_InEffectItemNo;
};
