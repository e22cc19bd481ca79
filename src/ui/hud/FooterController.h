#pragma once

#include "foundation/Engine.h"

class PhaseController;

/// The bottom bar of the board scene.
class FooterController : public Component {
public:
    void Initialize();
    void UpdateDataDisplay();
    void SetInteractable(bool isActive);
    Ref<PhaseController> GamePhaseCtrl() const { return m_PhaseController; }
    void CloseRotationBanner();
    void OpenRotationBanner();
    void OpenRotationBannerFromTutorial();

private:
    DESCRIBED;

    Ref<PhaseController> m_PhaseController;
};
