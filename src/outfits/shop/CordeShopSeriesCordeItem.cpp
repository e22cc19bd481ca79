/*
 * Holds one part of a series and passes taps on to the callback given in Setup. The slot hands
 * itself to that callback, which reads the part back through CordeData.
 */
#include "outfits/shop/CordeShopSeriesCordeItem.h"

#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/sound/SoundUtil.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuUtility.h"

DESCRIBE(CordeShopSeriesCordeItem, Component) {
    FIELD(m_Button);
    FIELD(m_ImageSelector);
    FIELD(m_HaveObject);
    HANDLER(OnClickButton);
}

void CordeShopSeriesCordeItem::Setup(int index, const CordeItemData* part, ClickCallback click) {
    m_ItemId = index;
    // Cleared before the null check, so an empty slot reports no part to the strip.
    m_CordeData.reset();
    m_HaveObject->SetActive(false);
    if (!part) {
        m_Button->SetEnabled(false);
        m_ImageSelector->GetObject().SetActive(false);
        return;
    }
    m_ImageSelector->Apply(MenuUtility::GetCordeImageName(part->Id));
    // A price below 1 is what marks a part as already had.
    m_HaveObject->SetActive(part->Price < 1);
    // Copied, because the caller's pointer leads into a list that is local to its Setup.
    m_CordeData = *part;
    m_ClickCallback = std::move(click);
}

void CordeShopSeriesCordeItem::OnClickButton() {
    m_ClickCallback(this);
    SoundUtil::PlaySeCursor();
}

void CordeShopSeriesCordeItem::ItemColor(Color color) {
    if (const auto image = m_Button->GetObject().Get<Image>()) image->color = color;
}
