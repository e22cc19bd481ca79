/*
 * Labels one category tab and reports its selection to the callback. Setup has to come first,
 * since it stores that callback and finds the toggle that the other methods use.
 */
#include "deco/menus/DecoPartsCategoryTab.h"

#include "engine/scene/Describe.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "ui/screens/MenuUtility.h"

DESCRIBE(DecoPartsCategoryTab, Component) {
    FIELD(m_CategoryType);
    OPTIONAL_FIELD(m_TabTextName);
    OPTIONAL_FIELD(m_TabButton);
    HANDLER(OnClickButton);
}

void DecoPartsCategoryTab::Setup(ClickCallback clickCallback) {
    m_ClickCallback = std::move(clickCallback);
    if (m_TabTextName) m_TabTextName->SetText(MenuUtility::GetDecoPartsCategoryName(m_CategoryType));
    if (!m_TabButton) m_TabButton = GetObject().Get<Toggle>();
    if (m_TabButton) {
        m_TabButton->changed.Add(this, [this](bool isOn) {
            // The toggle reports being switched off as well; only switching on counts as a choice.
            if (isOn) OnClickButton();
        });
    }
}

void DecoPartsCategoryTab::OnClickButton() {
    m_ClickCallback(this);
}

void DecoPartsCategoryTab::ShowSelected() {
    if (m_TabButton) m_TabButton->SetOnSilently(true);
}
