/*
 * Dresses the arrival scene of ArrivalStage with balloons and a group of buildings chosen by the
 * city's rank. SetCustomParam sets the scene, and Congratulate supplies the guide's message when
 * the base class's routine reaches it.
 */
#include "board/cities/arrival/ArrivalEffectWindow.h"

#include "board/cities/CityStanding.h"
#include "board/cities/arrival/GuideMessage.h"
#include "data/master/MasterDataManager.h"
#include "engine/scene/Describe.h"
#include "ui/hud/TalkCharacterManager.h"
#include "ui/screens/MenuUtilityObjects.h"

DESCRIBE(ArrivalEffectWindow, ArrivalStage) {
    FIELD(m_Balloon1);
    FIELD(m_Balloon2);
    FIELD(m_BuildingRoot);
    FIELD(m_BuildingTemplateList);
}

namespace {

// Counts the thresholds that the rank falls short of: rank 10 and up gives 0, 7 to 9 gives 1, 4 to
// 6 gives 2, and below 4 gives 3. Rank 5, for instance, misses 10 and 7.
size_t BuildingIndex(int cityRank) {
    constexpr std::array LowestRanks = {10, 7, 4};
    return std::ranges::count_if(LowestRanks, [cityRank](int lowest) { return cityRank < lowest; });
}

} // namespace

void ArrivalEffectWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    if (!param) return;
    ShowArrivalAt(param->CityId);
    m_Balloon1->SetActive(param->IsMulti);
    m_Balloon2->SetActive(param->IsMulti);

    const auto standing = CityStanding::Of(param->CityId);
    if (!standing || m_BuildingTemplateList.empty()) return;
    // A shorter list falls back to its last template. The check for an empty list must come first,
    // or `size() - 1` would wrap around.
    const size_t index = std::min(BuildingIndex(standing->rank), m_BuildingTemplateList.size() - 1);
    const Ref<Object> buildings = MenuUtility::CreateObject(m_BuildingTemplateList[index], m_BuildingRoot);
    MenuUtility::SetLayerChildren(*buildings, m_BuildingRoot->Layer());
}

Routine ArrivalEffectWindow::Congratulate() {
    const auto* message = Master().GetMasterCharacterMessageData(GuideMessage::Arrival);
    co_await TalkCharacterManager::Instance()->OpenMessageEx(message, true, {});
}
