/*
 * Binds one list cell to a group of copies and passes taps and long presses to the callbacks in
 * its row data. UpdateContent asks those callbacks for the current selection and target, so a cell
 * shows a change in either only when it is bound again or SetIsSelect is called.
 */
#include "deco/menus/DecoPartsItem.h"

#include "data/master/records/MasterDecopartsData.h"
#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "deco/menus/DecoDataDisplay.h"
#include "deco/menus/DecoTutorial.h"
#include "engine/scene/Describe.h"
#include "ui/widgets/MultiButton.h"

DESCRIBE(DecoPartsItem, TableViewCellBase) {
    FIELD(m_SelectButton);
    FIELD(m_SelectFrame);
    FIELD(m_DecoInfoDisp);
    HANDLER(OnClickButton);
    HANDLER(OnLongPressButton);
}

namespace {

/// A decoration that is being strengthened takes no material once it is at its highest level.
bool IsTargetAtMaxLevel(const DecoPartsItemData& data) {
    // Without a target, or without its master record, nothing is blocked.
    const auto target = data.GetTargetDecoData ? data.GetTargetDecoData() : nullptr;
    const auto* master = target ? target->MasterData() : nullptr;
    return master && target->Level >= master->MaxLevel;
}

} // namespace

void DecoPartsItem::UpdateContent(const DecoPartsItemData& data) {
    m_ItemData = data;
    const auto& decoration = *data.UserDecoData;
    const DecoPartsSelectData selected = data.GetSelectData ? data.GetSelectData() : DecoPartsSelectData{};
    // Id and level must both match, so a cleared selection, with id -1, marks no cell even though
    // its level remains.
    SetIsSelect(data.GetSelectData && selected.ID == decoration.MasterId && selected.Level == decoration.Level);
    const bool hasStoredCopy = MyItems().GetUnusedDecoPartsNum(decoration.MasterId, decoration.Level, 0) > 0;
    // A tap needs a stored copy, a storage list and a target that can still grow.
    m_SelectButton->interactable = hasStoredCopy && data.IsHaving && !IsTargetAtMaxLevel(data);
    m_DecoInfoDisp->Setup(decoration.MasterId, decoration.Level, data.IsHaving);
}

void DecoPartsItem::SetIsSelect(bool isSelected) {
    m_SelectFrame->SetActive(isSelected);
}

void DecoPartsItem::OnClickButton() {
    if (!m_ItemData.UserDecoData) return;
    DecoTutorial::ReportTap(TutorialDefs::TapTiming::TapDecoItemFirst);
    m_ItemData.ClickAction(this);
}

void DecoPartsItem::OnLongPressButton() {
    // Long presses are ignored while the tutorial runs.
    if (DecoTutorial::IsRunning() || !m_ItemData.UserDecoData) return;
    m_ItemData.LongPressAction(m_ItemData.UserDecoData->MasterId, m_ItemData.UserDecoData->Level);
}
