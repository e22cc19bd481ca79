/*
 * Fills one panel from an optional present and hands that present back on a tap. Setup has to run
 * first: it keeps a copy of the record, writes the texts and the icon from it and takes over its
 * click action, which OnClickButton later calls with the kept copy.
 */
#include "social/presents/PresentBoxItemDisplay.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuUtility.h"

DESCRIBE(PresentBoxItemDisplay, Component) {
    FIELD(m_TitleText);
    FIELD(m_IconSelector);
    FIELD(m_MessageText);
    FIELD(m_WarningText);
    FIELD(m_LimitDateText);
    HANDLER(OnClickButton);
}

using namespace MasterTextHomeDefine;
using GameDefs::RewardItemType;
using MenuDefs::PresentStatus;

namespace {

// A TextId of 1 or more is looked up among the master texts; otherwise the message carried by the
// present itself is used. Records built from a receipt keep TextId at 0 and so take the second
// way.
std::string Message(const PresentItemData& data) {
    if (data.TextId < 1) return data.Message;
    return Master().GetText(TextCategory::Present, data.TextId);
}

} // namespace

void PresentBoxItemDisplay::Setup(const std::optional<PresentItemData>& data) {
    GetObject().SetActive(data.has_value());
    m_PresentData = data;
    // An empty slot leaves the old texts and action in the hidden panel. That does no harm, since
    // m_PresentData is already empty and OnClickButton checks it first.
    if (!data) return;
    const auto kind = static_cast<RewardItemType>(data->Category);
    m_TitleText->SetText(Format("{0} x {1}", MenuUtility::GetRewardItemName(kind, data->ItemId), data->ItemNum));
    m_MessageText->SetText(Message(*data));
    const auto pictures = kind == RewardItemType::CharaCorde ? MultiImageSelector::DataType::AvatarParts
                                                             : MultiImageSelector::DataType::DecoAndItem;
    m_IconSelector->Apply(pictures, MenuUtility::GetRewardItemImageName(kind, data->ItemId));
    SetWarningText(*data);
    m_LimitDateText->GetObject().SetActive(!data->LimitDate.empty());
    if (!data->LimitDate.empty()) {
        m_LimitDateText->SetText(Format(HomeText(PRESENT_DATE_LIMIT), data->LimitDate));
    }
    m_ClickAction = data->ClickAction;
}

void PresentBoxItemDisplay::SetWarningText(const PresentItemData& data) {
    const auto status = static_cast<PresentStatus>(data.Status);
    const bool isFull = status == PresentStatus::Full;
    const bool isDecorationsFull = status == PresentStatus::FullDecoParts;
    // Set on each call, so that a warning left by an earlier present is hidden when the new one
    // has any other status.
    m_WarningText->GetObject().SetActive(isFull || isDecorationsFull);
    if (isFull) m_WarningText->SetText(HomeText(PRESENT_HAVE_LIMIT));
    if (isDecorationsFull) m_WarningText->SetText(HomeText(PRESENT_DECO_HAVE_LIMIT));
}

void PresentBoxItemDisplay::OnClickButton() {
    if (m_PresentData) m_ClickAction(*m_PresentData);
}
