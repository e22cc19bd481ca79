/*
 * Moves one line of text leftwards every frame once initialised, and after each passage waits out
 * an interval before sending the standing line.
 */
#include "ui/hud/header/FlowingTextViewer.h"

#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"

namespace {

constexpr auto StandingLine = "[News] プレルボスマが出社しました!!";

} // namespace

DESCRIBE(FlowingTextViewer, Component) {
    FIELD(m_DrawRange);
    FIELD(m_FlowingText);
    FIELD(m_IntervalTime);
    FIELD(m_MoveSpeed);
}

void FlowingTextViewer::Initialize() {
    MenuResideObject::Initialize();
    m_DrawStartPos = {m_DrawRange->Width() / 2, 0, 0};
    m_DrawEndPos = -m_DrawStartPos;
    m_IsActive = true;
}

void FlowingTextViewer::SetFlowingText(std::string text) {
    m_FlowingText->SetText(std::move(text));
    m_FlowingText->GetObject().SetLocalPosition(m_DrawStartPos);
    IsFlowing = true;
}

void FlowingTextViewer::Update() {
    if (!m_IsActive) return;
    if (!IsFlowing) {
        m_Interval -= Time::Delta();
        // The interval starts at zero, so the first update brings the standing line at once unless
        // another line is already flowing.
        if (m_Interval <= 0) SetFlowingText(StandingLine);
    }
    Object& line = m_FlowingText->GetObject();
    line.SetLocalPosition(line.LocalPosition() - Vec3(m_MoveSpeed * Time::Delta(), 0, 0));
    if (IsFlowing && line.LocalPosition().x + m_FlowingText->GetRect().Width() < m_DrawEndPos.x) {
        IsFlowing = false;
        m_Interval = m_IntervalTime;
    }
}
