#pragma once

#include "data/defs/MenuDefs.h"
#include "foundation/SingletonComponent.h"
#include "shops/ShopTopWindow.h"
#include "ui/screens/MenuDialogManager.h"

namespace engine {
class Animator;
class Image;
class RawImage;
class Sprite;
} // namespace engine

namespace MasterData {
struct MasterDecopartsData;
}

class DecoPartsListController;
class FooterController;
class FullScreenBackdrop;
class HeaderController;
class PhaseController;

/// The way to the board's header and footer, and the owner of what lies between them and the windows: the player's
/// marker, a dimmer, an input blocker and the backdrop of full-screen windows. A relay to a missing bar does nothing.
class GameMenuController : public App::SingletonComponent<GameMenuController> {
public:
    using OnDialogClose = MenuDialogManager::OnDialogClose;
    using DecoListUpdate = Callback<void(const MasterData::MasterDecopartsData*, int, bool, bool)>;
    enum class UISibling { PlayerMarker, Background };

    void Initialize();
    Ref<HeaderController> Header() const;
    Ref<FooterController> Footer() const;
    Ref<PhaseController> Phases() const;

    void SetInteractable(bool isActive);
    /// Switches header, footer and board input off until the guard goes.
    Guard LockInput();
    /// Refreshes the shown values shortly after the last of a burst of requests.
    void UpdateDataDisplay();

    // To the header.
    void SetGlobalMenuNoticeMarkUpdate();
    void SetGlobalMenuNoticeMark(MenuDefs::GlobalMenuType type, bool isVisible);
    void UpdateHappyPointDisplay(int targetAreaType);
    void CloseMenuAdditionalLink();
    void OpenMenuAdditionalLink();
    void OpenMenuAdditionalLinkDelay();
    void OpenGlobalMenu();
    void CloseGlobalMenu();
    void BoardPhaseDisplay();
    void BuildPhaseDisplay();

    // To the footer.
    void UpdateItemIcon();
    void UpdateDecoListDisplay();
    void CloseRotationBanner();
    void OpenRotationBanner();
    void OpenRotationBannerFromTutorial();
    void OpenLimitedEventNoticeFromTutorial();
    void OpenDecoPartsList();
    void CloseDecoPartsList();
    /// The height of the decoration list's top edge on the screen, as it stands now; nothing outside the decoration
    /// phase.
    std::optional<float> DecoPartsListTop() const;
    /// On the screen, the header's player, happy points, counters and event notices, those that are shown.
    std::vector<Rect> HeaderTopRow() const;
    /// On the screen, the pictures of the header's shown parts that reach into `within`: those of the top row, and of
    /// the buttons on either side below it.
    std::vector<Rect> HeaderPictures(const Rect& within) const;
    /// On the screen, the parts of the header and the footer that are shown over the board and reach into `within`:
    /// counters, bars, side buttons, the tab bar and the action buttons; a picture that lies inside another stands in
    /// it.
    std::vector<Rect> HudParts(const Rect& within) const;

    // Between the decoration list and the layout menu.
    void SetUpdateDecoPartsList(DecoListUpdate update) { m_UpdateDeocpartsList = std::move(update); }
    void UpdateDecoPartsListDisplay(const MasterData::MasterDecopartsData* decoData, int level, bool isRemove,
                                    bool isClose);
    Callback<void(int, int)> UpdateLayoutMenuData;

    // The screen points at which flying icons land.
    Vec3 MyItemPos2D{0};
    Callback<Vec3()> RosamelItemPos2D;
    Vec3 CoinIconPos2D() const;

    void SetActivePlayerMarker(bool isActive);
    /// Where the friend marks over the pieces go.
    Ref<Object> FriendMarkRoot() const { return m_FriendMarkRoot; }

    // The dimmer behind the board's windows.
    void OpenBackground(bool toFront);
    void CloseBackground();
    Routine WaitCloseBackground();
    void OpenDialog(MenuDialogId id, OnDialogClose callback, DialogValue openParam, bool useBackground);

    /// The colour is "#rrggbb" or "#rrggbbaa"; without one the blocker keeps its own.
    void InputBlockerON(bool toFront, const std::string& strColor16);
    void InputBlockerOFF();

    // The backdrop of full-screen windows. Fades run one after another.
    void FullScreenImageSetFade(bool fadein, float time);
    void FullScreenImageSetFade(bool fadein, AssetPtr<Sprite> pattern, Color imageColor, Color primaryColor,
                                Color secondaryColor, float time);
    bool IsFade() const { return IsFadeIn() || IsFadeOut(); }
    bool IsFadeIn() const;
    bool IsFadeOut() const;

    /// Where the still picture of the board is shown.
    Ref<RawImage> FullScreenImage() const { return m_ScreenFullImage; }
    /// Shows the board as a still picture without the dice, and live again.
    void DrawOnFullGameScreen();
    void DrawOffFullGameScreen();

    /// Closes every dialog first.
    void OpenGameMoneyShopWindow(ShopTopWindow::ShopSelect dispType, OnDialogClose endCallback = {});
    void OpenShop(ShopTopWindow::ShopSelect dispType, OnDialogClose callback = {});
    // These two call back only on Yes.
    void OpenGemShortageWindow(OnDialogClose endCallback);
    void OpenCoinShortageWindow(OnDialogClose endCallback);
    void OpenYesNoWindow(std::string title, std::string message, OnDialogClose callback);

    void Update() override;
    void LateUpdate() override;

private:
    DESCRIBED;

    Ref<DecoPartsListController> DecoList() const;
    void OpenShortageWindow(int textId, OnDialogClose endCallback);

    Ref<Object> m_PlayerMarker;
    Ref<Object> m_FriendMarkRoot;
    Ref<Animator> m_BackgroundAnimator;
    Ref<Image> m_InputBlock;
    Ref<FullScreenBackdrop> m_Backdrop;
    Ref<RawImage> m_ScreenFullImage;
    DecoListUpdate m_UpdateDeocpartsList;
    float m_UpdateInterval = 0;
    bool m_UpdateDisp = false;
};
