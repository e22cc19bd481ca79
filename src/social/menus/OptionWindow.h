#pragma once

#include "ui/screens/MenuDialogBase.h"

class FullDialogHeaderController;

/// The options page of the Other menu: music, sound effects and the two notifications, each an on and an off object
/// of which one shows, and the games service's sign-in. The profile is saved at the close when a switch changed.
class OptionWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        Ref<FullDialogHeaderController> FullDialogHeader;
    };

    void Open(const DialogValue& arg) override;
    DialogValue Close() override;
    void SetCustomParam(const DialogValue& arg) override;

    void OnClickBgmButton();
    void OnClickSeButton();
    void OnClickDiceFullButton();
    void OnClickMultiNoticeButton();
    void OnClickGooglePlayButton();
    void OnClickShowAchievementButton();

private:
    DESCRIBED;

    /// Shows the on or the off object of a switch.
    static void ShowSwitch(const Ref<Object>& on, const Ref<Object>& off, bool isOn);
    void ShowSignedIn(bool isSignedIn);
    Routine AchievementSignIn();

    Ref<Object> m_BgmOnButton;
    Ref<Object> m_BgmOffButton;
    Ref<Object> m_SeOnButton;
    Ref<Object> m_SeOffButton;
    Ref<Object> m_DiceFullOnButton;
    Ref<Object> m_DiceFullOffButton;
    Ref<Object> m_MultiNoticeOnButton;
    Ref<Object> m_MultiNoticeOffButton;
    Ref<Object> m_GoogleButton;
    Ref<Object> m_LoginButton;
    Ref<Object> m_LogoffButton;
    Ref<Object> m_AchievementButton;

    Ref<FullDialogHeaderController> m_FullDialogHeader;
    bool m_BgmSettingPrev = true;
    bool m_SeSettingPrev = true;
    bool m_PushDiceSettingPrev = true;
    bool m_PushMultiSettingPrev = true;
};
