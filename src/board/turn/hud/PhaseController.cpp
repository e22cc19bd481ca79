/*
 * Switches between the board, decoration and capture footers and passes requests on to their
 * parts. Each Disp method activates its footer through ShowOnly, which hides the other two, and
 * then starts the matching part of the scene. Several forwarding methods do nothing while their
 * footer is inactive.
 */
#include "board/turn/hud/PhaseController.h"

#include "board/scene/GameSceneController.h"
#include "board/turn/hud/BoardPhaseParts.h"
#include "board/turn/hud/CapturePhaseParts.h"
#include "board/turn/hud/DecoPhaseParts.h"
#include "board/turn/hud/GameMenuController.h"
#include "engine/scene/Describe.h"

DESCRIBE(PhaseController, Component) {
    FIELD(m_BoardPhase);
    FIELD(m_DecoPhase);
    FIELD(m_CapturePhase);
}

void PhaseController::Initialize() {
    MenuResideObject::Initialize();
    m_BoardPhase->Initialize();
    ShowOnly(Footer::Board);
}

void PhaseController::ShowOnly(Footer footer) {
    // The board footer has a second condition: when IsNowMyMap is false, choosing Board leaves all
    // three hidden.
    m_BoardPhase->GetObject().SetActive(footer == Footer::Board && GameSceneController::Instance()->IsNowMyMap());
    m_DecoPhase->SetActive(footer == Footer::Deco);
    m_CapturePhase->GetObject().SetActive(footer == Footer::Capture);
}

void PhaseController::DispBoardPhaseParts() {
    ShowOnly(Footer::Board);
    GameSceneController::Instance()->ExecuteSugorokuPart();
    GameMenuController::Instance()->BoardPhaseDisplay();
}

void PhaseController::DispDecoPhaseParts() {
    // Initialize runs while the footer may still be hidden, and Setup only after ShowOnly has made
    // it active.
    m_DecoPhase->Initialize();
    ShowOnly(Footer::Deco);
    m_DecoPhase->Setup();
    GameSceneController::Instance()->ExecuteDecoPart();
    GameMenuController::Instance()->BuildPhaseDisplay();
}

void PhaseController::DispCapturePhaseParts() {
    m_CapturePhase->Initialize();
    ShowOnly(Footer::Capture);
    GameSceneController::Instance()->ExecuteCapturePart();
}

void PhaseController::SetInteractable(bool isActive) {
    if (m_BoardPhase->GetObject().IsActive()) m_BoardPhase->SetInteractable(isActive);
}

void PhaseController::UpdateDataDisplay() {
    // Unlike the item icon, the figures are passed on even while the board footer is hidden.
    m_BoardPhase->DispDataUpdate();
}

void PhaseController::UpdateItemIcon() {
    if (m_BoardPhase->GetObject().IsActive()) m_BoardPhase->UpdateItemIcon();
}

void PhaseController::BeginStaminaFromWarp() {
    m_BoardPhase->ExpandStaminaAnimationStart();
}

void PhaseController::ExpandStaminaFromWarp() {
    m_BoardPhase->ExpandStaminaAnimationPlay();
}

void PhaseController::UpdateDecoListDisplayImmediately() {
    // A hidden list needs no refresh, because DispDecoPhaseParts runs Setup whenever it shows the
    // footer.
    if (m_DecoPhase->GetObject().IsActive()) m_DecoPhase->Setup();
}

bool PhaseController::IsDoneCapturePhase() const {
    return m_CapturePhase->IsReturn();
}

void PhaseController::OnBackButtonInCapturePhase() {
    if (m_CapturePhase->GetObject().IsActive()) m_CapturePhase->OnAndroidBackButton();
}
