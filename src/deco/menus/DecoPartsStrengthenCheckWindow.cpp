/*
 * Asks for confirmation before a decoration is strengthened, then carries it out. SetCustomParam
 * finds both copies and fills the preview, and a yes starts StrengtheningFlow, which sends the
 * request, updates the held items, points, missions and menu, and closes the window. The busy flag
 * is held for the whole flow, so neither button acts while it runs.
 */
#include "deco/menus/DecoPartsStrengthenCheckWindow.h"

#include "board/scene/map/FieldMapController.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/records/MasterDecopartsData.h"
#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "deco/DecoPartsUtility.h"
#include "deco/menus/DecoDataDisplay.h"
#include "deco/menus/DecoLevelUpCalls.h"
#include "deco/menus/DecoPartsStrengthenBeforeAfter.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "missions/MissionManager.h"

namespace {

constexpr int StrengthenQuestion = 705001;

} // namespace

DESCRIBE(DecoPartsStrengthenCheckWindow, MenuDialogBase) {
    FIELD(m_WindowTitleText);
    FIELD(m_DecoDataDisplay);
    FIELD(m_BeforeAppleNumText);
    FIELD(m_AfterAppleNumText);
    FIELD(m_BeforeAfter);
    HANDLER(OnYesButton);
    HANDLER(OnNoButton);
}

void DecoPartsStrengthenCheckWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    if (!param) return;
    m_CustomParam = *param;
    m_TargetData = MyItems().GetDecopartsData(param->TargetUniqueId);
    m_ExpendData = MyItems().GetDecopartsData(param->ExpendUniqueId);
    // The title and figures all need the base's master record.
    if (!m_TargetData || !m_TargetData->MasterData()) return;
    const std::string name = Master().GetText(TextCategory::DecoName, m_TargetData->MasterData()->NameId);
    m_WindowTitleText->SetText(Format(SystemText(StrengthenQuestion), name));
    m_DecoDataDisplay->Setup(m_TargetData->MasterId, m_TargetData->Level, true);
    m_BeforeAppleNumText->SetText(std::to_string(MyProfile().m_Apple));
    // Only a preview: the apples are actually set when the answer arrives.
    m_AfterAppleNumText->SetText(std::to_string(MyProfile().m_Apple - param->UseAppleNum));
    // A material that was not found is passed as null, which gives dashes in the second column.
    m_BeforeAfter->Setup(*m_TargetData, m_ExpendData.get());
}

DialogValue DecoPartsStrengthenCheckWindow::Close() {
    MenuDialogBase::Close();
    return {};
}

void DecoPartsStrengthenCheckWindow::OnAndroidBackButton() {
    OnNoButton();
}

void DecoPartsStrengthenCheckWindow::OnYesButton() {
    // A second tap during the flow would otherwise send another request for the same copies.
    if (m_IsPlaying || !m_TargetData || !m_ExpendData) return;
    StartRoutine(StrengtheningFlow());
}

void DecoPartsStrengthenCheckWindow::OnNoButton() {
    if (!m_IsPlaying) CloseSelf();
}

Routine DecoPartsStrengthenCheckWindow::StrengtheningFlow() {
    const Guard busy = Hold(m_IsPlaying);
    const auto* master = m_TargetData->MasterData();
    // Read before the call, because the answer raises the level of the held copy and the gain in
    // points could no longer be worked out.
    const int levelBefore = m_TargetData->Level;
    const int levelAfter = DecoPartsStrengthenBeforeAfter::LevelAfter(*m_TargetData, *m_ExpendData);
    // The cost is worked out from the rarity and both levels, and goes with the request as its
    // price.
    const int apples = DecoPartsUtility::GetNeedAppleNumForStrengthen(m_TargetData->Rarity(), m_TargetData->Level,
                                                                      m_ExpendData->Level);
    const auto answer =
        co_await Call<NetworkRequestDecoLevelUp>(m_TargetData->UniqueId, m_ExpendData->UniqueId, apples, levelAfter);
    if (answer) {
        // The request updates only the apples and the base, so the material is removed here, and
        // only after success.
        MyItems().DeleteUserDecopartsData(m_ExpendData->UniqueId);
        // Missions count the gain alone: points rising from 120 to 150 add 30.
        const int addedPoints = DecoPartsUtility::GetHappyPointValue(master, levelAfter) -
                                DecoPartsUtility::GetHappyPointValue(master, levelBefore);
        // Follows the level change and the removal, so that the total is worked out from the new
        // state.
        if (const auto& field = FieldMapController::Instance()) field->CalculateHappypoint();
        if (const auto& missions = MissionManager::Instance()) {
            missions->AddCount_Get(MissionDefs::ItemType::HappyPoint, 0, addedPoints);
        }
        const auto& menu = GameMenuController::Instance();
        menu->UpdateDataDisplay();
        // The material is gone from what is held: the list is built afresh, as after a removal, so that neither its
        // row nor the count of what is held stays behind.
        menu->UpdateDecoPartsListDisplay(master, m_TargetData->Level, true, false);
    }
    // Reached after a failed call too, so the window closes either way, with the held items
    // untouched by this flow on failure.
    co_await NextFrame();
    CloseSelf();
}
