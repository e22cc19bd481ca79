#include "board/items/ItemUseEffect.h"

#include "foundation/NotBuilt.h"

Ref<ItemUseEffect> ItemUseEffect::Create(Vec3, Vec3) {
    NotBuilt("ItemUseEffect::Create");
    return {};
}

Routine ItemUseEffect::ExecuteUpdater() {
    NotBuilt("ItemUseEffect::ExecuteUpdater");
    co_return;
}
