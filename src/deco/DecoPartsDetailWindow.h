#pragma once

#include "ui/screens/MenuDialogBase.h"

namespace engine {
class Text;
} // namespace engine

class DecoDataDisplay;
class MultiImageSelector;

/// Describes a decoration and, for a placed copy of the player's own, shows its stock and the time to its next yield
/// as they run.
class DecoPartsDetailWindow : public MenuDialogBase {
public:
    enum class ResultType { Close, Sell, Put };

    struct OpenParameter {
        int Id = 0;
        int Level = 1;
        int UniqueId = 0; ///< Of an owned one, or 0.
        bool DispHarvestInfo = false;
    };

    /// The window always answers with this empty record.
    struct CloseParameter : DialogParameter::CloseParameter {};

    /// The stock of one copy and the countdown to its next yield.
    struct HarvestInfomation {
        void Setup(bool isActive, int uniqueId) const;

        Ref<Object> Root;
        Ref<MultiImageSelector> NowAmountIcon;
        Ref<Text> NowAmountText;
        Ref<Text> MaxText;
        Ref<Object> NextRoot;
        Ref<MultiImageSelector> AddAmountIcon;
        Ref<Text> HarvestTimeText;
        Ref<Text> AddAmountText;
        FIELDS(Root, NowAmountIcon, NowAmountText, MaxText, NextRoot, AddAmountIcon, HarvestTimeText, AddAmountText)
    };

    DialogValue Close() override;
    void OnOpenAnimEnd() override;
    void SetCustomParam(const DialogValue& arg) override;
    void OnUpdate() override;

    void OnCloseButton();

private:
    DESCRIBED;

    Ref<DecoDataDisplay> m_DecoDataDisp;
    HarvestInfomation m_HarvestInfo;
    std::optional<OpenParameter> m_CustomParam;
    bool m_IsOpen = false;
};
