/*
 * Answers questions about the effects in m_InEffectItemNo without changing them. An entry whose
 * count has reached 0 can stay listed for a while, and the methods differ in how they treat it:
 * IsNowEffectItem ignores it, while Find and the lists still return it.
 */
#include "board/items/BoardItemManager.h"

#include "board/items/BoardItemRules.h"
#include "data/master/MasterDataManager.h"

const BoardItemManager::EffectInfo* BoardItemManager::Find(int itemId) const {
    const auto effect = std::ranges::find(m_InEffectItemNo, itemId, &EffectInfo::itemNo);
    // The pointer is valid only until the list next changes.
    return effect == m_InEffectItemNo.end() ? nullptr : &*effect;
}

bool BoardItemManager::IsNowEffectItem(int itemId) const {
    return std::ranges::any_of(m_InEffectItemNo, [itemId](const EffectInfo& effect) {
        return effect.itemNo == itemId && effect.leftTurns != 0;
    });
}

bool BoardItemManager::IsUseEffectItem(int itemId) const {
    const int opposite = BoardItemRules::OppositeOf(itemId);
    // Only a count above 0 blocks the use. For an item without an opposite, the second comparison
    // just repeats the first.
    return std::ranges::none_of(m_InEffectItemNo, [&](const EffectInfo& effect) {
        return effect.leftTurns > 0 && (effect.itemNo == itemId || effect.itemNo == opposite);
    });
}

int BoardItemManager::LeftTurnItem(int itemId) const {
    const EffectInfo* effect = Find(itemId);
    if (!effect) return 0;
    const auto* master = Master().GetMasterBoarditemData(itemId);
    // Hides a turn that addTurn may have added: with a DurationTime of 3 and a stored count of 4,
    // this gives 3.
    return master ? std::min(master->DurationTime, effect->leftTurns) : effect->leftTurns;
}

std::vector<int> BoardItemManager::GetEffectItems() const {
    std::vector<int> items;
    for (const EffectInfo& effect : m_InEffectItemNo) {
        items.push_back(effect.itemNo);
    }
    return items;
}

std::vector<int> BoardItemManager::GetEffectItemsFromType(ItemUserType type) const {
    std::vector<int> items;
    for (const EffectInfo& effect : m_InEffectItemNo) {
        if (effect.userType == type) items.push_back(effect.itemNo);
    }
    return items;
}

BoardItemManager::ItemUserType BoardItemManager::GetEffectItemUser(int itemId) const {
    const EffectInfo* effect = Find(itemId);
    // The answer is also system when no such effect is listed.
    return effect ? effect->userType : ItemUserType::system;
}

int BoardItemManager::GetEffectItemIdFromUser(ItemUserType type) const {
    const std::vector<int> items = GetEffectItemsFromType(type);
    // Replace keeps one effect for each user, so the first is the only one.
    return items.empty() ? 0 : items.front();
}
