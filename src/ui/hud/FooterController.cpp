#include "ui/hud/FooterController.h"

#include "board/turn/hud/PhaseController.h"
#include "engine/scene/Describe.h"
#include "foundation/NotBuilt.h"

DESCRIBE(FooterController, Component) {
    FIELD(m_PhaseController);
}

void FooterController::Initialize() {
    m_PhaseController->Initialize();
}

void FooterController::UpdateDataDisplay() {
    m_PhaseController->UpdateDataDisplay();
}

void FooterController::SetInteractable(bool isActive) {
    m_PhaseController->SetInteractable(isActive);
}

void FooterController::CloseRotationBanner() {
    NotBuilt("FooterController::CloseRotationBanner");
}

void FooterController::OpenRotationBanner() {
    NotBuilt("FooterController::OpenRotationBanner");
}

void FooterController::OpenRotationBannerFromTutorial() {
    NotBuilt("FooterController::OpenRotationBannerFromTutorial");
}
