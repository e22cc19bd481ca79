/*
 * Forwards the set-up and visibility of the decoration footer to an optional list controller, and
 * does nothing when there is none.
 */
#include "board/turn/hud/DecoPhaseParts.h"

#include "deco/DecoPartsListController.h"
#include "engine/scene/Describe.h"

DESCRIBE(DecoPhaseParts, Component) {
    OPTIONAL_FIELD(m_DecoPartsListCtrl);
}

void DecoPhaseParts::Initialize() {
    if (m_DecoPartsListCtrl) m_DecoPartsListCtrl->Initialize();
}

void DecoPhaseParts::SetActive(bool isActive) {
    if (m_DecoPartsListCtrl) m_DecoPartsListCtrl->SetActive(isActive);
}

void DecoPhaseParts::Setup() {
    if (!m_DecoPartsListCtrl) return;
    // Comes first, so the opening routine starts on a filled list.
    m_DecoPartsListCtrl->Setup();
    StartRoutine(m_DecoPartsListCtrl->Open());
}
