#include "ui/hud/StatusBar.h"

#include "foundation/NotBuilt.h"

Ref<UserInfoDisplay> StatusBar::UserInfoDisp() const {
    NotBuilt("StatusBar::UserInfoDisp");
    return {};
}
