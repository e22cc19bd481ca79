#pragma once

#include "foundation/Engine.h"

class UserInfoDisplay;

/// The player's level and currencies in the header.
class StatusBar : public Component {
public:
    Ref<UserInfoDisplay> UserInfoDisp() const;
};
