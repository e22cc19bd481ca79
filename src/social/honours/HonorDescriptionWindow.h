#pragma once

#include "engine/ui/graphics/Text.h"
#include "social/honours/HonorItemData.h"
#include "ui/screens/MenuDialogBase.h"

class HonorRewardDisplay;
class MultiButton;

/// What an honour stands for, with the button that receives its reward or sets it as the title.
class HonorDescriptionWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        HonorItemData HonorData;
    };
    struct CloseParameter : DialogParameter::CloseParameter {};

    void Open(const DialogValue& arg) override;
    DialogValue Close() override;
    void SetCustomParam(const DialogValue& arg) override;

    void OnDecideButton();
    void OnCloseButton();

private:
    DESCRIBED;

    Ref<HonorRewardDisplay> m_RewardDisplay;
    Ref<MultiButton> m_DecideButton;
    Ref<Text> m_DecideButtonText;
    std::optional<OpenParameter> m_CustomParam;
    CloseParameter m_CloseParam;
};
