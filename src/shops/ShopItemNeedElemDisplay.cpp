#include "shops/ShopItemNeedElemDisplay.h"

#include "engine/scene/Describe.h"
#include "foundation/NotBuilt.h"

DESCRIBE(ShopItemNeedElemDisplay, Component) {}

std::string ShopItemNeedElemDisplay::GetElemName() const {
    NotBuilt("ShopItemNeedElemDisplay::GetElemName");
    return {};
}

std::string ShopItemNeedElemDisplay::GetElemHintText() const {
    NotBuilt("ShopItemNeedElemDisplay::GetElemHintText");
    return {};
}
