/*
 * Tints the reward picture and its frame by the honour's status, and hides itself when given none.
 * Any status other than Reward gets the grey colour, including an honour not yet earned.
 */
#include "social/honours/HonorRewardDisplay.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "ui/hud/MultiImageSelector.h"

DESCRIBE(HonorRewardDisplay, Component) {
    FIELD(m_ImageSelector);
    FIELD(m_FrameImage);
    FIELD(m_ItemNumText);
}

void HonorRewardDisplay::Setup(const std::optional<HonorItemData>& honour) {
    GetObject().SetActive(honour.has_value());
    if (!honour) return;
    const bool isWaiting = honour->Status() == MenuDefs::HonorStatus::Reward;
    const Color color = *Color::Parse(isWaiting ? ActiveColor : InactiveColor);
    // The picture is tinted only if the selector's object carries an image.
    if (const auto picture = m_ImageSelector->GetObject().Get<engine::Image>()) picture->color = color;
    m_FrameImage->color = color;
}
