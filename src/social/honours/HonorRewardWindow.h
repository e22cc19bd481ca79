#pragma once

#include "engine/ui/graphics/Text.h"
#include "social/honours/HonorItemData.h"
#include "ui/screens/MenuDialogBase.h"

/// Tells what the reward of an honour was.
class HonorRewardWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        HonorItemData HonorData;
    };

    void SetCustomParam(const DialogValue& arg) override;

private:
    DESCRIBED;

    Ref<Text> m_RewardText;
};
