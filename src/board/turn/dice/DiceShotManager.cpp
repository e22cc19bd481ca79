#include "board/turn/dice/DiceShotManager.h"

#include "foundation/NotBuilt.h"

void DiceShotManager::InitializeDices(int, const std::vector<int>&) {
    NotBuilt("DiceShotManager::InitializeDices");
}

bool DiceShotManager::DiceReady() const {
    NotBuilt("DiceShotManager::DiceReady");
    return false;
}
