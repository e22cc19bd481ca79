#pragma once

#include "foundation/Engine.h"

/// One of the crystals that a shop item needs.
class ShopItemNeedElemDisplay : public Component {
public:
    std::string GetElemName() const;
    std::string GetElemHintText() const;
};
