#pragma once

#include "deco/menus/DecoPartsItemData.h"
#include "ui/screens/MenuDialogBase.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class DecoDataDisplay;
class DecoPartsItem;
class DecoPartsScroll;
class DecoPartsStrengthenBeforeAfter;

/// Lets the player choose another copy of a decoration to strengthen it with, and shows the cost and the gain.
class DecoPartsStrengthenWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        int Id = 0;       ///< The decoration.
        int UniqueId = 0; ///< The copy that grows.
    };

    void OnOpenAnimEnd() override;
    void OnForeground() override;
    void SetCustomParam(const DialogValue& arg) override;

    void OnStrengthButton();
    void OnClickItem(Ref<DecoPartsItem> item);

private:
    DESCRIBED;

    bool IsAtMaxLevel() const;
    void ShowBase();
    void LoadCandidates();

    Ref<Text> m_WindowTitleText;
    Ref<DecoDataDisplay> m_DecoDataDisplay;
    Ref<Text> m_AppleNumText;
    Ref<DecoPartsScroll> m_DecoPartsScroll;
    Ref<Button> m_StrengthButton;
    Ref<DecoPartsStrengthenBeforeAfter> m_BeforeAfter;
    Ref<Text> m_StrengthenMessage;
    std::optional<OpenParameter> m_CustomParam;
    DecoPartsSelectData m_SelectItemData;
    std::shared_ptr<UserDecopartsData> m_TargetDecoData;
    int m_NeedAppleNum = 0;
};
