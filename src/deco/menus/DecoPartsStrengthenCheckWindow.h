#pragma once

#include "data/user/UserDecopartsData.h"
#include "ui/screens/MenuDialogBase.h"

namespace engine {
class Text;
} // namespace engine

class DecoDataDisplay;
class DecoPartsStrengthenBeforeAfter;

/// Asks before a decoration is strengthened, and strengthens it.
class DecoPartsStrengthenCheckWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        int Id = 0;
        int TargetUniqueId = 0; ///< The copy that grows.
        int ExpendUniqueId = 0; ///< The copy that is used up.
        int UseAppleNum = 0;
    };

    void SetCustomParam(const DialogValue& arg) override;
    DialogValue Close() override;
    void OnAndroidBackButton() override;

    void OnYesButton();
    void OnNoButton();

private:
    DESCRIBED;

    Routine StrengtheningFlow();

    Ref<Text> m_WindowTitleText;
    Ref<DecoDataDisplay> m_DecoDataDisplay;
    Ref<Text> m_BeforeAppleNumText;
    Ref<Text> m_AfterAppleNumText;
    Ref<DecoPartsStrengthenBeforeAfter> m_BeforeAfter;
    std::shared_ptr<UserDecopartsData> m_TargetData;
    std::shared_ptr<UserDecopartsData> m_ExpendData;
    std::optional<OpenParameter> m_CustomParam;
    /// The call is on its way: the buttons wait for it.
    bool m_IsPlaying = false;
};
