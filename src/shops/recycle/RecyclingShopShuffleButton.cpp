/*
 * Shows one of three states on the button for a new lineup: a price with its currency icon, a free
 * text, or an ended text. Setup switches the parts so that one state is visible at a time, while
 * whether the button is enabled depends on the remaining count alone.
 */
#include "shops/recycle/RecyclingShopShuffleButton.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuUtility.h"
#include "ui/widgets/ButtonStateDisplay.h"
#include "ui/widgets/MultiButton.h"

DESCRIBE(RecyclingShopShuffleButton, Component) {
    FIELD(m_NeedResourceIcon);
    FIELD(m_NeedResourceAmountText);
    FIELD(m_FreeText);
    FIELD(m_EndText);
    FIELD(m_Button);
}

void RecyclingShopShuffleButton::Setup(const SetupParameter& param) {
    m_NeedResourceIcon->Apply(MenuUtility::GetItemImageName(param.ExpendId));
    m_NeedResourceAmountText->SetText(std::to_string(param.ExpendAmount));
    if (const auto look = m_Button->GetObject().Get<ButtonStateDisplay>())
        look->Setup(ButtonStateDisplay::SetupParameter::ForShortage());
    m_Button->SetEnabled(param.RestNum > 0);

    const bool isFree = param.ExpendAmount < 1;
    // The price is tested first: an amount of 0 gives the free text, 50 with RestNum 0 the ended
    // text, and 50 with RestNum 2 the price.
    const bool isEnded = !isFree && param.RestNum <= 0;
    m_FreeText->SetActive(isFree);
    m_EndText->SetActive(isEnded);
    m_NeedResourceIcon->GetObject().SetActive(!isFree && !isEnded);
    m_NeedResourceAmountText->GetObject().SetActive(!isFree && !isEnded);
}
