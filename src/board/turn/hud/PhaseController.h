/*
 * Declares the switch between the footers and the calls that are forwarded to their parts, with at
 * most one footer active after each switch.
 */
#pragma once

#include "ui/screens/MenuResideObject.h"

class BoardPhaseParts;
class CapturePhaseParts;
class DecoPhaseParts;

/// Shows one of the three footers, and switches the board's phase with it.
class PhaseController : public MenuResideObject {
public:
    void Initialize() override;

    void DispBoardPhaseParts();
    void DispDecoPhaseParts();
    void DispCapturePhaseParts();

    void SetInteractable(bool isActive);
    void UpdateDataDisplay();
    void UpdateItemIcon();
    void BeginStaminaFromWarp();
    void ExpandStaminaFromWarp();

    Ref<DecoPhaseParts> DecoPhase() const { return m_DecoPhase; }
    void UpdateDecoListDisplayImmediately();

    bool IsDoneCapturePhase() const;
    void OnBackButtonInCapturePhase();

private:
    DESCRIBED;
    // Private, because callers pick a footer through the Disp methods, which also start the
    // matching part of the scene.
    enum class Footer { Board, Deco, Capture };

    void ShowOnly(Footer footer);

    Ref<BoardPhaseParts> m_BoardPhase;
    Ref<DecoPhaseParts> m_DecoPhase;
    Ref<CapturePhaseParts> m_CapturePhase;
};
