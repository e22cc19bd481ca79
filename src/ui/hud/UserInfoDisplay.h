#pragma once

#include "foundation/Engine.h"

/// Shows the player's currencies.
class UserInfoDisplay : public Component {
public:
    Vec3 PosCoinIcon() const;
};
