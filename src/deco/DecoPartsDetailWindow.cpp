/*
 * Keeps the request it was opened with and, once the opening animation has ended, runs
 * HarvestInfomation::Setup from it at each OnUpdate, so that amount and countdown follow the
 * clock. SetCustomParam fills the window first; an owned copy's kind and level replace those of
 * the request. Setup works on the player's own items and hides its block when there is nothing to
 * show.
 */
#include "deco/DecoPartsDetailWindow.h"

#include "data/master/records/MasterDecopartsData.h"
#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "deco/DecoPartsUtility.h"
#include "deco/menus/DecoDataDisplay.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuUtility.h"

DESCRIBE(DecoPartsDetailWindow, MenuDialogBase) {
    FIELD(m_DecoDataDisp);
    OPTIONAL_FIELD(m_HarvestInfo);
    HANDLER(OnCloseButton);
}

namespace {

/// The largest stock that the copy's level can reach, counted in whole lots and with the outfit bonus, as the stock
/// itself is counted.
int FullStock(const UserDecopartsData& decoration) {
    const std::int64_t lot = decoration.HarvestLot();
    if (lot < 1) return 0;
    // A maximum of 100 with lots of 30 gives 100 / 30 * 30 = 90: the stock stops there, so a
    // comparison with 100 would never find it full.
    const auto whole = std::min<std::int64_t>(decoration.HarvestMax() / lot * lot, std::numeric_limits<int>::max());
    return MyProfile().AvatarWearBonus_DecoHarvestCorrectValue(static_cast<int>(whole),
                                                               decoration.MasterData()->HarvestItemId());
}

} // namespace

DialogValue DecoPartsDetailWindow::Close() {
    MenuDialogBase::Close();
    return CloseParameter{};
}

void DecoPartsDetailWindow::SetCustomParam(const DialogValue& arg) {
    const auto* given = arg.As<OpenParameter>();
    if (!given) return;
    OpenParameter shown = *given;
    if (shown.UniqueId != 0) {
        // An id that is not found among the items leaves the given kind and level in use.
        if (const auto owned = MyItems().GetDecopartsData(shown.UniqueId)) {
            shown.Id = owned->MasterId;
            shown.Level = owned->Level;
        }
    }
    m_DecoDataDisp->Setup(shown.Id, shown.Level, true);
    m_HarvestInfo.Setup(shown.DispHarvestInfo, shown.UniqueId);
    m_CustomParam = shown;
}

void DecoPartsDetailWindow::OnOpenAnimEnd() {
    m_IsOpen = true;
}

void DecoPartsDetailWindow::OnUpdate() {
    if (m_IsOpen && m_CustomParam) m_HarvestInfo.Setup(m_CustomParam->DispHarvestInfo, m_CustomParam->UniqueId);
}

void DecoPartsDetailWindow::OnCloseButton() {
    CloseWith(CloseParameter{});
}

void DecoPartsDetailWindow::HarvestInfomation::Setup(bool isActive, int uniqueId) const {
    if (!Root) return;
    Root->SetActive(isActive);
    if (!isActive) return;
    // Looked up again each time, so a copy that has gone from the items hides the block instead of
    // leaving old numbers.
    const auto decoration = MyItems().GetDecopartsData(uniqueId);
    const auto* master = decoration ? decoration->MasterData() : nullptr;
    if (!master) {
        Root->SetActive(false);
        return;
    }
    if (master->HarvestMaxValue() < 1) {
        Root->SetActive(false);
        return;
    }
    const int now = decoration->NowResource();
    const bool isFull = now >= FullStock(*decoration);
    NowAmountText->SetText(std::to_string(now));
    MaxText->SetText("(MAX)");
    MaxText->GetObject().SetActive(isFull);
    const std::string icon = MenuUtility::GetItemImageName(master->HarvestItemId());
    NowAmountIcon->Apply(icon);
    AddAmountIcon->Apply(icon);
    // A decoration in store does not ripen: its clock starts when it is placed, so it shows the whole wait, standing.
    const std::int64_t remain = decoration->IsPlaced() ? decoration->NextHarvestRemain() : decoration->HarvestSpeed();
    // A full stock gains nothing more, so its countdown is hidden even while time remains.
    NextRoot->SetActive(remain > 0 && !isFull);
    HarvestTimeText->SetText(Format("あと{0}で", DecoPartsUtility::GetHervetSpeedText(remain)));
    AddAmountText->SetText(std::to_string(decoration->HarvestLot()));
}
