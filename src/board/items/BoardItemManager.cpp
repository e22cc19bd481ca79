#include "board/items/BoardItemManager.h"

#include "engine/scene/Describe.h"
#include "foundation/NotBuilt.h"

DESCRIBE(BoardItemManager, Component) {}

void BoardItemManager::Initialize() {
    NotBuilt("BoardItemManager::Initialize");
}

void BoardItemManager::ShowDice() {
    NotBuilt("BoardItemManager::ShowDice");
}

void BoardItemManager::HideDice() {
    NotBuilt("BoardItemManager::HideDice");
}

bool BoardItemManager::IsDisableBoaldItems() const {
    NotBuilt("BoardItemManager::IsDisableBoaldItems");
    return false;
}

int BoardItemManager::GetEffectItemIdFromUser(ItemUserType) const {
    NotBuilt("BoardItemManager::GetEffectItemIdFromUser");
    return 0;
}

int BoardItemManager::LeftTurnItem(int) const {
    NotBuilt("BoardItemManager::LeftTurnItem");
    return 0;
}

bool BoardItemManager::IsAddRedPanelItem() const {
    NotBuilt("BoardItemManager::IsAddRedPanelItem");
    return false;
}

bool BoardItemManager::IsLoadClosedItem() const {
    NotBuilt("BoardItemManager::IsLoadClosedItem");
    return false;
}

bool BoardItemManager::IsHideGoalItem() const {
    NotBuilt("BoardItemManager::IsHideGoalItem");
    return false;
}

bool BoardItemManager::IsBlockPetitItem() const {
    NotBuilt("BoardItemManager::IsBlockPetitItem");
    return false;
}
