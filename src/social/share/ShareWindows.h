#pragma once

#include "social/share/ShareImage.h"
#include "ui/screens/MenuDialogBase.h"

namespace engine {
class RawImage;
} // namespace engine

/// The choice of the service to which the snapshot goes. It answers No unless a service was chosen.
class ShareSelectWindow : public MenuDialogBase {
public:
    struct CloseParameter : DialogParameter::CloseParameter {
        ShareImage::TargetSNS SelectSNS = ShareImage::TargetSNS::LINE;
    };

    void Open(const DialogValue& arg) override;

    void OnClickTwitter() { Choose(ShareImage::TargetSNS::Twitter); }
    void OnClickLINE() { Choose(ShareImage::TargetSNS::LINE); }
    void OnClickClose();

private:
    DESCRIBED;

    void Choose(ShareImage::TargetSNS target);
};

/// Shows the snapshot file at 80 % of the dialog canvas while the service is chosen.
class ShareImageWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        std::string ReadImagePath;
    };

    static constexpr float ImageShare = 0.8f;

    void Open(const DialogValue& arg) override;
    DialogValue Close() override;
    void SetCustomParam(const DialogValue& arg) override;

    void OnClickClose();

private:
    DESCRIBED;

    /// An unreadable or missing file shows no image.
    void ShowImage();

    Ref<RawImage> m_ShareImage;
    std::string m_ShareImagePath;
};
