#include "ui/hud/UserInfoDisplay.h"

#include "foundation/NotBuilt.h"

Vec3 UserInfoDisplay::PosCoinIcon() const {
    NotBuilt("UserInfoDisplay::PosCoinIcon");
    return {};
}
