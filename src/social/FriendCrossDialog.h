#pragma once

#include "ui/screens/MenuDialogBase.h"

/// The balloon that shows the points for passing another traveller.
class FriendCrossDialog : public MenuDialogBase {
public:
    struct OpenParameter {
        std::function<Vec3()> TargetPos2DCallback;
        int ItemValue = 0;
    };
};
