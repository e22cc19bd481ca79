/*
 * Runs the dialog in which one stored copy of a decoration is picked as material for strengthening
 * another. SetCustomParam finds the copy that grows and shows it, and OnOpenAnimEnd fills the list
 * of candidates. A tap on a cell reaches OnClickItem, which prices the choice and decides whether
 * the button can be pressed. OnStrengthButton then turns the chosen level into a concrete copy and
 * hands both copies to the check dialog; no apples are taken here. Returning to the foreground
 * starts again with nothing chosen.
 */
#include "deco/menus/DecoPartsStrengthenWindow.h"

#include "data/master/MasterDataManager.h"
#include "data/master/records/MasterDecopartsData.h"
#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "deco/DecoPartsUtility.h"
#include "deco/menus/DecoDataDisplay.h"
#include "deco/menus/DecoPartsItem.h"
#include "deco/menus/DecoPartsScroll.h"
#include "deco/menus/DecoPartsStrengthenBeforeAfter.h"
#include "deco/menus/DecoPartsStrengthenCheckWindow.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "ui/screens/MenuDialogManager.h"
#include "ui/screens/MenuUtility.h"

DESCRIBE(DecoPartsStrengthenWindow, MenuDialogBase) {
    FIELD(m_WindowTitleText);
    FIELD(m_DecoDataDisplay);
    FIELD(m_AppleNumText);
    FIELD(m_DecoPartsScroll);
    FIELD(m_StrengthButton);
    FIELD(m_BeforeAfter);
    FIELD(m_StrengthenMessage);
    HANDLER(OnStrengthButton);
}

namespace {

constexpr int MaxLevelMessage = 705002;

/// The first stored copy of the decoration at that level, other than the base.
std::shared_ptr<UserDecopartsData> FindMaterial(int masterId, int level, int baseUniqueId) {
    for (const auto& copy : MyItems().GetDecopartsDataAllList()) {
        const bool isCandidate = copy->World == 0 && copy->MasterId == masterId && copy->Level == level;
        // A stored base has the same decoration, and at an equal level it would otherwise be found
        // as its own material.
        if (isCandidate && copy->UniqueId != baseUniqueId) return copy;
    }
    return nullptr;
}

} // namespace

void DecoPartsStrengthenWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    if (!param) return;
    m_TargetDecoData = MyItems().GetDecopartsData(param->UniqueId);
    if (!m_TargetDecoData || !m_TargetDecoData->MasterData()) return;
    // Kept only after the copy and its master record are found, since OnOpenAnimEnd lists nothing
    // while this is empty.
    m_CustomParam = *param;
    const std::string name = Master().GetText(TextCategory::DecoName, m_TargetDecoData->MasterData()->NameId);
    m_WindowTitleText->SetText(Format("{0}の強化", name));
    ShowBase();
}

// A missing base also gives false, so callers that may lack one test for it separately.
bool DecoPartsStrengthenWindow::IsAtMaxLevel() const {
    return m_TargetDecoData && m_TargetDecoData->Level >= m_TargetDecoData->MasterData()->MaxLevel;
}

// Returns the window to no material chosen. It dereferences m_TargetDecoData, so callers make sure
// of it first.
void DecoPartsStrengthenWindow::ShowBase() {
    m_DecoDataDisplay->Setup(m_TargetDecoData->MasterId, m_TargetDecoData->Level, true);
    m_BeforeAfter->Setup(*m_TargetDecoData, nullptr);
    m_AppleNumText->SetText("0");
    m_StrengthButton->interactable = false;
    m_StrengthenMessage->SetText(IsAtMaxLevel() ? SystemText(MaxLevelMessage) : "");
    m_SelectItemData = {};
}

void DecoPartsStrengthenWindow::OnOpenAnimEnd() {
    if (m_CustomParam) LoadCandidates();
}

void DecoPartsStrengthenWindow::LoadCandidates() {
    DecopartsList candidates = MyItems().GetDecopartsDataListMasterID(m_CustomParam->Id);
    std::erase_if(candidates, [this](const auto& copy) { return copy->UniqueId == m_TargetDecoData->UniqueId; });
    // Lowest levels come first, and equal ones keep their order: levels 3, 1, 2, 1 become 1, 1, 2,
    // 3.
    std::ranges::stable_sort(candidates, std::less{}, &UserDecopartsData::Level);
    DecoPartsItemData callbacks;
    callbacks.ClickAction = {this, &DecoPartsStrengthenWindow::OnClickItem};
    // These getters read the members when called, so a later choice is seen without loading the
    // list again.
    callbacks.GetSelectData = {this, [this] { return m_SelectItemData; }};
    callbacks.GetTargetDecoData = {this, [this] { return m_TargetDecoData; }};
    m_DecoPartsScroll->LoadData(candidates, callbacks, true);
}

void DecoPartsStrengthenWindow::OnClickItem(Ref<DecoPartsItem> item) {
    // A base at its highest level takes no material, however the cells have been bound.
    if (!m_TargetDecoData || IsAtMaxLevel()) return;
    const auto& material = *item->ItemData().UserDecoData;
    // The choice is a decoration and a level, not one copy: copies of equal level are
    // interchangeable until the button is pressed.
    m_SelectItemData = {material.MasterId, material.Level};
    m_DecoPartsScroll->UpdateScrollItems();
    m_NeedAppleNum = DecoPartsUtility::GetNeedAppleNumForStrengthen(m_TargetDecoData->Rarity(), m_TargetDecoData->Level,
                                                                    material.Level);
    // Owning exactly the cost is enough: 500 apples pay for 500, but not for 501.
    const bool canPay = MyProfile().m_Apple >= m_NeedAppleNum;
    m_AppleNumText->SetText(canPay ? MenuUtility::GetValidColorText(m_NeedAppleNum)
                                   : MenuUtility::GetInvalidColorText(m_NeedAppleNum));
    m_StrengthButton->interactable = canPay;
    m_BeforeAfter->Setup(*m_TargetDecoData, &material);
}

void DecoPartsStrengthenWindow::OnStrengthButton() {
    if (!m_TargetDecoData || IsAtMaxLevel() || MyProfile().m_Apple < m_NeedAppleNum) return;
    // Looked up at the press, because the selection holds no unique id; without a match no dialog
    // opens.
    const auto material = FindMaterial(m_CustomParam->Id, m_SelectItemData.Level, m_TargetDecoData->UniqueId);
    if (!material) return;
    const DecoPartsStrengthenCheckWindow::OpenParameter check{.Id = m_CustomParam->Id,
                                                              .TargetUniqueId = m_TargetDecoData->UniqueId,
                                                              .ExpendUniqueId = material->UniqueId,
                                                              .UseAppleNum = m_NeedAppleNum};
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::DecoPartsStrengthCheck, {}, DialogParameter::With(check));
}

void DecoPartsStrengthenWindow::OnForeground() {
    MenuDialogBase::OnForeground();
    if (!m_TargetDecoData) return;
    // Clears the old choice first, so that the new rows are not built around it.
    ShowBase();
    // The material may be gone: the rows are built afresh.
    if (m_CustomParam) LoadCandidates();
}
