#pragma once

#include "data/wire/LoginBonusCheck.h"
#include "ui/screens/MenuDialogBase.h"

namespace engine {
class Image;
} // namespace engine

class UIRawImageDownload;

/// The dialog LoginBonusPickupBanner: one banner that advertises a login bonus, with a box to tick when the player
/// never wants to see it again. However it is closed, its answer carries the tick.
class LoginBonusPickupWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        LoginBonusCheck::LoginBonusPickups LoginBonusPickup;
    };

    struct CloseParameter : DialogParameter::CloseParameter {
        bool NeverRead = false;
    };

    void Open(const DialogValue& arg) override;
    DialogValue Close() override;
    void SetCustomParam(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;
    void OnAndroidBackButton() override { OnTapClose(); }

    void OnCheckNeverReadButton();
    void OnTapClose() { CloseSelf(); }
    bool IsCheckNeverRead() const { return m_IsCheckNeverRead; }

private:
    DESCRIBED;

    void SetupBanner();

    Ref<UIRawImageDownload> m_PickupRawImage;
    Ref<Image> m_CheckNeverReadImage;
    std::optional<OpenParameter> m_CustomParam;
    CloseParameter m_CloseParam;
    bool m_IsOpenAnimEnd = false;
    bool m_IsCheckNeverRead = false;
};
