#pragma once

#include "data/defs/MenuDefs.h"
#include "ui/screens/MenuResideObject.h"

namespace engine {
class Animator;
class Button;
} // namespace engine
class GlobalMenuButton;

/// The header's menu: a panel of buttons that lead to the game's big windows, the mission button, and two links to the
/// gacha and the shop. One window is opened at a time.
class MenuGlobal : public MenuResideObject {
public:
    void OpenMenu();
    void CloseMenu();
    bool IsOpen() const { return m_IsOpen; }
    /// The open button shows a mark while any button of the panel does.
    void SetNoticeMarkVisible(MenuDefs::GlobalMenuType type, bool isVisible);
    void SetInteractable(bool isActive);

    // The links stay away while the tutorial is unfinished.
    void SetVisibleLinks(bool isVisible);
    /// They come in after two seconds, and the rotation banner with them.
    void SetVisibleLinksDelay(bool isVisible);
    /// The open button, the mission button and the links, which stand over the board while the panel is closed.
    std::vector<Ref<Object>> ButtonsOverTheBoard() const;

    void OnOpenButton();
    void OnMissionListButton();
    void OnCordeButton();
    void OnGachaButton();
    void OnGachaLinkButton();
    void OnShopButton();
    void OnShopLinkButton();
    void OnFriendButton();
    void OnPresentBoxButton();
    void OnNewsButton();
    void OnOtherButton();
    void OnCaptureButton();

    void Update() override;

private:
    DESCRIBED;

    bool AcceptTap() const;
    /// Closes the panel, and ignores the buttons until the flow is over.
    void Follow(Routine flow);
    Routine Process(Routine flow);
    Routine Opening();
    Routine Closing();
    Routine EnterPhotoMode();

    Ref<Animator> m_AnimRoot;
    Ref<Button> m_OpenButton;
    Ref<Object> m_OpenButtonNortice;
    Ref<GlobalMenuButton> m_MissionButton;
    /// Each has an animator with the states Open and Close.
    std::vector<Ref<GlobalMenuButton>> m_Links;
    Ref<Object> m_ButtonRoot;
    Ref<Button> m_PhotoButton;

    bool m_IsPlaying = false;
    bool m_IsButtonProcessing = false;
    bool m_IsOpen = false;
    float m_DispLinkTimer = 0;
    bool m_IsDispLinkCountDown = false;
};
