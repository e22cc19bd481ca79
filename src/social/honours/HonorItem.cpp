/*
 * Fills one place of a honours row and passes a tap on with the honour it holds. Places are
 * refilled as rows change, so Setup replaces both the honour and the action.
 */
#include "social/honours/HonorItem.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "ui/widgets/MultiButton.h"

DESCRIBE(HonorItem, Component) {
    FIELD(m_NameText);
    FIELD(m_FrameImage);
    FIELD(m_NoticeIcon);
    FIELD(m_Button);
    HANDLER(OnClickButton);
}

using MenuDefs::HonorStatus;

void HonorItem::Setup(const std::optional<HonorItemData>& honour, ClickAction clickAction) {
    // Stored before the early return, so an emptied place forgets its former honour and a tap does
    // nothing.
    m_HonorData = honour;
    m_ClickAction = std::move(clickAction);
    GetObject().SetActive(honour.has_value());
    if (!honour) return;
    m_NameText->SetText(honour->Name());
    m_NoticeIcon->SetActive(honour->Status() == HonorStatus::Reward);
    // The parse result is dereferenced unchecked, so both constants must remain valid colour
    // strings.
    m_FrameImage->color = *Color::Parse(honour->Status() == HonorStatus::None ? InactiveColor : ActiveColor);
}

void HonorItem::OnClickButton() {
    if (m_HonorData && m_ClickAction) m_ClickAction(*m_HonorData);
}
