/*
 * Copies a board-item effect in force into a row, or gives nothing when the manager or the effect
 * does not exist.
 */
#include "data/wire/EffectRow.h"

#include "board/items/BoardItemManager.h"

std::optional<EffectRow> EffectRow::Held(int id) {
    if (!BoardItemManager::isExist()) return std::nullopt;
    const BoardItemManager::EffectInfo* const effect = BoardItemManager::Instance()->Find(id);
    if (!effect) return std::nullopt;
    return EffectRow{.use_type = static_cast<int>(effect->userType), .item_id = id, .remained_turn = effect->leftTurns};
}
