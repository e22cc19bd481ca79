/*
 * Shows a lucky event on the face of a card and hands touches and animations to the parts bound by
 * the template.
 */
#include "board/chance/lucky/LuckeyCard.h"

#include "data/master/MasterDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ui/screens/MenuUtilityObjects.h"

#include <fmt/format.h>

DESCRIBE(LuckeyCard, Component) {
    FIELD(m_Animator);
    FIELD(m_Face);
    FIELD(m_Picture);
    FIELD(m_Name);
    FIELD(m_Button);
    HANDLER(OnButtonClick);
    HANDLER(DispEventImageOn);
}

void LuckeyCard::SetCardData(int eventId) {
    const auto* event = Master().GetMasterLuckeyEventData(eventId);
    if (!event) return;
    // The picture's number is one less than the event's, padded to two digits: event 1 shows
    // Card_00, event 11 shows Card_10.
    m_Picture->SetSprite(fmt::format("Card_{:02}", eventId - 1));
    m_Name->SetText(Master().GetText(TextCategory::BoarditemName, event->BoardItemNo));
}

void LuckeyCard::SetTouchEnable(bool isEnabled) {
    m_Button->SetEnabled(isEnabled);
}

Routine LuckeyCard::PlayAnimation(std::string state) {
    return MenuUtility::PlayAnimation(m_Animator, std::move(state));
}
