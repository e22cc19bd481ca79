#pragma once

#include "foundation/SingletonComponent.h"

/// Keeps the board items that are in force, and arms the dice for them.
class BoardItemManager : public App::SingletonComponent<BoardItemManager> {
public:
    /// Who caused an effect.
    enum class ItemUserType { system, player, rosamel };

    void Initialize();
    void ShowDice();
    void HideDice();
    bool IsAddRedPanelItem() const;
    bool IsLoadClosedItem() const;
    bool IsHideGoalItem() const;
    bool IsBlockPetitItem() const;
    bool IsDisableBoaldItems() const;
    int GetEffectItemIdFromUser(ItemUserType user) const;
    int LeftTurnItem(int itemId) const;
};
