#pragma once

#include "foundation/Engine.h"

namespace engine {
class Button;
class Text;
} // namespace engine
class OtherUserData;
class PhaseController;
class RotationBannerParts;

/// The bottom bar of the board: the footers of the phases and the rotation banner. On a visit it also has the way home,
/// and either the friend request or the "good" button with the harvests that are left.
class FooterController : public Component {
public:
    void Initialize();
    void UpdateDataDisplay();
    void SetInteractable(bool isActive);
    Ref<PhaseController> GamePhaseCtrl() const { return m_PhaseController; }

    void CloseRotationBanner();
    void OpenRotationBanner();
    void OpenRotationBannerFromTutorial();

    void OnReturnMyMap();
    void OnFriendRequest();
    void OnGood();

private:
    DESCRIBED;

    void ShowVisitParts();
    Guard LockForCall();
    Routine ReturnMyMap();
    Routine RequestFlow(std::shared_ptr<OtherUserData> userData);
    Routine ApproveFlow(std::shared_ptr<OtherUserData> userData);
    Routine SoGood(std::shared_ptr<OtherUserData> userData);
    Routine BurstFromGoodButton();

    Ref<PhaseController> m_PhaseController;
    Ref<RotationBannerParts> m_RotationBannerParts;

    // A visit's footer has all of these, and the own map's none.
    Ref<Button> m_ReturnButton;
    Ref<Button> m_GoodButton; ///< Its parent is the good panel.
    Ref<Text> m_GoodCount;
    Ref<Button> m_RequestButton;
    Ref<Text> m_RequestState;
    Ref<Text> m_HelpCount; ///< Its parent is the help panel.

    bool m_IsInteractable = true;
};
