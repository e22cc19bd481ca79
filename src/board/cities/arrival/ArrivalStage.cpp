/*
 * Runs the scene of an arrival: it opens the window, brings in the guide, lets the subclass
 * congratulate the player, and closes. Subclasses call ShowArrivalAt from SetCustomParam to place
 * the name, scenery and avatar, and implement Congratulate. The two halves meet in
 * `m_AvatarAnimator`, which ShowArrivalAt sets and Flow drives through SetHappy.
 */
#include "board/cities/arrival/ArrivalStage.h"

#include "data/master/MasterDataManager.h"
#include "data/user/UserProfileData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Text.h"
#include "outfits/AvatarCordeSelector.h"
#include "ui/hud/TalkCharacterManager.h"
#include "ui/screens/MenuUtilityObjects.h"

DESCRIBE(ArrivalStage, MenuDialogBaseEx) {
    FIELD(m_AvatarRoot);
    FIELD(m_CityNameText);
    FIELD(m_SceneryRoot);
    FIELD(m_SceneryTemplateList);
}

namespace {

constexpr int GuideId = 300002;
constexpr float SecondsBeforeMessage = 0.5f;

} // namespace

void ArrivalStage::Open(const DialogValue& arg) {
    MenuDialogBaseEx::Open(arg);
    StartRoutine(Flow());
}

void ArrivalStage::ShowArrivalAt(int cityId) {
    const auto* city = Master().GetMasterCityData(cityId);
    if (!city) return;
    m_CityNameText->SetText(Master().GetText(TextCategory::CityName, city->NameId));
    ShowSceneryOf(*city);

    const Ref<Object> avatar = MenuUtility::CreateObject(FindTemplate("AvatarBody"), m_AvatarRoot);
    // Without an avatar the animator stays unset. SetHappy then does nothing, and the rest of the
    // scene still plays.
    if (!avatar) return;
    const UserProfileData& profile = MyProfile();
    avatar->Get<AvatarCordeSelector>()->Initialize(profile.AvatarWearGet(profile.m_SelectedWear),
                                                   profile.AvatarWearDefaultGet());
    MenuUtility::SetLayerChildren(*avatar, m_AvatarRoot->Layer());
    m_AvatarAnimator = avatar->Get<Animator>();
}

// Region ids count from 1, so region 3 takes the template at index 2. An id of 0 or one past the
// list shows no scenery, and a negative one becomes a huge `size_t` that fails the same check.
void ArrivalStage::ShowSceneryOf(const MasterData::MasterCityData& city) {
    const auto region = static_cast<size_t>(city.RegionId);
    if (!m_SceneryRoot || region == 0 || region > m_SceneryTemplateList.size()) return;
    const Ref<Object> scenery = MenuUtility::CreateObject(m_SceneryTemplateList[region - 1], m_SceneryRoot);
    if (scenery) MenuUtility::SetLayerChildren(*scenery, m_SceneryRoot->Layer());
}

// The steps run strictly in turn, and the window closes itself only after Congratulate and the
// closing animation have finished.
Routine ArrivalStage::Flow() {
    SetHappy(true);
    co_await MenuUtility::PlayAnimation(m_DialogAnimator, MenuDefs::HashOpen);
    co_await TalkCharacterManager::Instance()->MoveIn(GuideId);
    // This animation is not awaited, so the routine goes on to the pause and the message while it
    // plays.
    if (m_DialogAnimator) m_DialogAnimator->Play("Window_Arrival_LP");
    co_await Seconds(SecondsBeforeMessage);

    // The happy loop is ended before the message opens, not after it.
    SetHappy(false);
    co_await Congratulate();
    co_await MenuUtility::PlayAnimation(m_DialogAnimator, MenuDefs::HashClose);
    CloseSelf();
}

void ArrivalStage::SetHappy(bool isHappy) {
    if (m_AvatarAnimator) m_AvatarAnimator->SetBool("HappyLoop", isHappy);
}
