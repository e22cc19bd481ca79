#pragma once

#include "ui/hud/PieceBalloonDialog.h"

/// The balloon that shows the points for passing another traveller.
class FriendCrossDialog : public PieceBalloonDialog {
public:
    struct OpenParameter {
        std::function<Vec3()> TargetPos2DCallback;
        int ItemValue = 0;
    };

    void SetCustomParam(const DialogValue& arg) override;
    void Open(const DialogValue& arg) override;

private:
    Routine Flow();

    int m_ItemValue = 0;
};
