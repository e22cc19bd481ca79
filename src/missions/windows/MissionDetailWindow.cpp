/*
 * Fills the display as the parameter arrives and keeps the mission's id, so that the story can
 * start when the opening animation ends. Without a readable parameter neither happens, and the
 * story starts here at most once.
 */
#include "missions/windows/MissionDetailWindow.h"

#include "engine/scene/Describe.h"
#include "missions/windows/MissionDataDisplay.h"
#include "missions/windows/MissionWindowUtility.h"

DESCRIBE(MissionDetailWindow, MenuDialogBase) {
    FIELD(m_DataDisplay);
}

void MissionDetailWindow::SetCustomParam(const DialogValue& arg) {
    const auto* request = arg.As<OpenParameter>();
    if (!request) return;
    m_CustomParam = *request;
    m_DataDisplay->Setup(request->MissionId);
}

void MissionDetailWindow::OnOpenAnimEnd() {
    if (std::exchange(m_IsOpened, true) || !m_CustomParam) return;
    StartRoutine(MissionWindowUtility::TellStory(m_CustomParam->MissionId));
}
