#pragma once

#include "data/wire/BannerInfo.h"
#include "foundation/Engine.h"

namespace engine {
class Animator;
class Button;
class RawImage;
class Texture;
} // namespace engine
class UIRawImageDownload;

/// The footer's strip of banners. It shows one at a time, slides on by itself, and a tap follows the banner's link.
class RotationBannerParts : public Component {
public:
    /// Loads the pictures and shows the first, unless the tutorial is unfinished.
    void Initialize();
    /// Once the player has closed the strip, it stays closed.
    void PlayOpen();
    void PlayClose();
    void PlayOpenFromTutorial();
    void SetInteractable(bool state);

    void OnClickBanner();
    void OnClickLeftButton();
    void OnClickRightButton();
    void OnClickCloseButton();

    void Update() override;

private:
    DESCRIBED;

    struct Banner {
        BannerInfo info;
        AssetPtr<Texture> picture;
    };

    Routine InitialFlow();
    Routine WaitBannerLoading();
    Routine PlayLeft();
    Routine PlayRight();
    Routine SlideTo(size_t index, Ref<RawImage> neighbour, std::string state);
    Routine JumpToLink();
    /// Keeps a loaded picture with the banner it shows, while fewer than the most are kept.
    void SetTextureCache(BannerInfo info, AssetPtr<Texture> texture);
    /// None when there is no such picture.
    AssetPtr<Texture> GetTextureCache(size_t index) const;
    bool AcceptTap() const;
    void SetShown(bool isShown);

    Ref<RawImage> m_RotationCenterBanner;
    Ref<RawImage> m_RotationLeftBanner;
    Ref<RawImage> m_RotationRightBanner;
    Ref<Object> m_RotationBannerObject;
    Ref<Animator> m_RotationBannerIOStateMachine;
    Ref<Animator> m_RotationBannerInnerStateMachine;
    std::vector<Ref<Button>> m_RotatinoBannerButtons;
    /// The loader, on the object of the image into which it writes. It is destroyed after the first load.
    Ref<UIRawImageDownload> m_ImageCache;

    std::vector<Banner> m_Banners;
    size_t m_TargetIndex = 0;
    int m_RotationTimer = 0; ///< Frames.
    int m_RotationTimerNext = 100;
    bool m_IsAnimation = false;
    bool m_IsAlreadyClose = false;
    bool m_CanAnimation = true;
    bool m_IsForceStop = false;
    bool m_IsBannerOpened = false;
    bool m_IsLoading = false;
};
