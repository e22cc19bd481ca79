#pragma once

#include "ui/hud/PieceBalloonDialog.h"
#include "ui/hud/items/ItemGain.h"

class MultiImageSelector;

/// The balloon that shows what the player has gained or lost. It books the gain, follows a point of the screen, and
/// closes itself.
class ItemGetDialog : public PieceBalloonDialog {
public:
    struct OpenParameter {
        std::function<Vec3()> TargetPos2DCallback;
        int ItemId = 0;
        int ItemValue = 0;
        /// False when the opener has booked the gain itself.
        bool IsMissionManagerNotice = true;
    };

    std::vector<std::string> PicturesShownAtOpening(const DialogValue& arg) const override;
    void SetCustomParam(const DialogValue& arg) override;
    void Open(const DialogValue& arg) override;

private:
    DESCRIBED;

    Routine Flow();
    void Setup();
    void SetItemValue();
    static ItemGain GainOf(const OpenParameter& request);

    Ref<MultiImageSelector> m_ItemSelecter;

    ItemGain m_Gain;
    bool m_IsMissionManagerNotice = true;
};
