/*
 * Hands out a small present when a walk ends on the panel, and can book it in the player's data.
 * Execute starts the balloon as a routine of its own and spends the panel half a second later,
 * without waiting for the balloon to finish. PresentItem is a separate path: it adds the present
 * to the profile or the items, counts it for the missions and plays a sound.
 */
#include "board/turn/grid/GridPetitEvent.h"

#include "board/chance/PresentBalloon.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "foundation/sound/SoundUtil.h"
#include "missions/MissionManager.h"
#include "ui/screens/MenuUtility.h"

DESCRIBE(GridPetitEvent, Component) {}

namespace {

using Counted = MissionDefs::ItemType;

constexpr float PauseSeconds = 0.2f;
constexpr float ShownSeconds = 0.5f;

void CountGain(Counted type, int id, int amount) {
    MissionManager::Instance()->AddCount_Get(type, id, amount);
}

} // namespace

Routine GridPetitEvent::Execute() {
    if (IsExtraWalk()) co_return;
    // Copied because Spend at the end destroys this component together with m_gridData.
    const auto panel = m_gridData;
    co_await Seconds(PauseSeconds);
    co_await CueTutorial(TutorialDefs::TimingType::OnPetitGrid, true);

    // The turn goes on behind the balloon.
    Turn().StartRoutine(OpenItemGetDialog(panel.eventParamId, panel.eventParamValue));
    co_await Seconds(ShownSeconds);
    Spend(panel);
}

void GridPetitEvent::PresentItem() const {
    using Kind = GameDefs::RewardItemType;
    const int id = m_gridData.eventParamId;
    const int amount = m_gridData.eventParamValue;
    switch (MenuUtility::GetRewardItemType(id)) {
    case Kind::Coin:
        MyProfile().AddCoin(amount);
        CountGain(Counted::Coin, 0, amount);
        // Coins and diamonds return with their own sound, so the common one at the end is not
        // played on top.
        return SoundUtil::PlaySeGetCoin();
    case Kind::Diamond:
        MyProfile().AddGem(amount);
        CountGain(Counted::DiamondFree, 0, amount);
        return SoundUtil::PlaySeGetDiamong();
    case Kind::Apple:
        MyProfile().AddApple(amount);
        CountGain(Counted::Apple, 0, amount);
        break;
    case Kind::Board:
        MyItems().AddBoardItem(id, amount);
        CountGain(Counted::Board, id, amount);
        break;
    case Kind::Crystal:
        MyItems().AddCrystalData(id, amount);
        CountGain(Counted::Crystal, id, amount);
        break;
    case Kind::DecoParts:
        // Parts are booked one at a time: an amount of 3 makes three entries and three counts of
        // 1.
        for (int added = 0; added < amount; ++added) {
            MyItems().AddUserDecopartsData(id);
            CountGain(Counted::DecoParts, id, 1);
        }
        break;
    default: break;
    }
    SoundUtil::PlaySeGetOther();
}
