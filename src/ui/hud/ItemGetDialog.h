#pragma once

#include "ui/hud/items/ItemGain.h"
#include "ui/screens/MenuDialogBaseEx.h"

class MultiImageSelector;

/// The balloon that shows what the player has gained or lost. It books the gain, follows a point of the screen, and
/// closes itself.
class ItemGetDialog : public MenuDialogBaseEx {
public:
    struct OpenParameter {
        std::function<Vec3()> TargetPos2DCallback;
        int ItemId = 0;
        int ItemValue = 0;
        /// False when the opener has booked the gain itself.
        bool IsMissionManagerNotice = true;
    };

    void SetCustomParam(const DialogValue& arg) override;
    void Open(const DialogValue& arg) override;
    void LateUpdate() override { UpdateDispPos(); }

private:
    DESCRIBED;

    Routine Flow();
    void Setup();
    void SetItemValue();
    void UpdateDispPos();

    Ref<MultiImageSelector> m_ItemSelecter;
    Ref<Text> m_ValueText;
    Ref<Object> m_UpArrowObject;
    Ref<Object> m_DownArrowObject;

    ItemGain m_Gain;
    std::function<Vec3()> m_TargetPos2DCallback;
    Ref<Object> m_ParticleObject;
    bool m_IsMissionManagerNotice = true;
};
