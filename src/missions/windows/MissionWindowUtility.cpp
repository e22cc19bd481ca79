/*
 * Gives the mission windows their tap check, story playback, tutorial calls and reward icons,
 * passing over a turn controller, talk manager or tutorial that does not exist.
 */
#include "missions/windows/MissionWindowUtility.h"

#include "app/tutorial/TutorialManager.h"
#include "board/scene/GameSceneController.h"
#include "board/turn/GameSugorokuPartController.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/hud/TalkCharacterManager.h"
#include "ui/screens/MenuUtility.h"

namespace MissionWindowUtility {

bool AcceptTap() {
    const auto& turn = GameSugorokuPartController::Instance();
    // The turn's check comes first, and when it returns true the tap is refused without asking
    // AcceptTouch.
    return !(turn && turn->ABUpdateCheckAndInfo()) && GameSceneController::AcceptTouch();
}

Routine TellStory(int missionId) {
    // Copied rather than bound by reference, so the routine keeps its own handle across the wait.
    // A talk already playing makes this story be skipped, not queued.
    const auto talk = TalkCharacterManager::Instance();
    if (talk && !talk->IsPlaying()) co_await talk->PlayMissionTalk(missionId);
}

void PlayTutorial(TutorialDefs::TimingType timing) {
    if (const auto& tutorial = TutorialManager::Instance()) tutorial->CheckAndPlayTutorial(timing, false);
}

bool PassTapToTutorial(TutorialDefs::TapTiming tap) {
    const auto& tutorial = TutorialManager::Instance();
    return tutorial && tutorial->CheckTapAndStopTutorial(tap);
}

void ShowRewardIcon(MultiImageSelector& icon, GameDefs::RewardItemType type, int id) {
    using enum MultiImageSelector::DataType;
    icon.Apply(type == GameDefs::RewardItemType::CharaCorde ? AvatarParts : DecoAndItem,
               MenuUtility::GetRewardItemImageName(type, id));
}

} // namespace MissionWindowUtility
