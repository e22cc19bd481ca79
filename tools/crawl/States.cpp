// What the crawler sees: the keys of its states and windows, and where the game stands.
#include "tools/crawl/Crawl.h"

#include "app/tutorial/TutorialManager.h"
#include "board/scene/GameSceneController.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "data/user/UserProfileData.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/events/HitTest.h"
#include "tools/crawl/ActionTraits.h"
#include "ui/hud/TalkCharacterManager.h"
#include "ui/screens/MenuDialogManager.h"

#include <fmt/format.h>

namespace {

using State = GameSugorokuPartController::State;
using Kind = Action::Kind;

} // namespace

bool Crawl::IsOnBoard() {
    return World::Current().SceneName() == "GameScene" && GameSceneController::isExist() &&
           GameSceneController::Instance()->IsLoaded();
}

bool Crawl::IsTalking() {
    const auto& talk = TalkCharacterManager::Instance();
    return talk && talk->IsPlaying();
}

// On the board, waiting for a roll, with nothing over it.
bool Crawl::IsAtBoard() const {
    const auto& dialogs = MenuDialogManager::Instance();
    const bool isDialogShown = dialogs && (dialogs->IsOpen() || dialogs->IsOpenPending());
    return IsOnBoard() && !isDialogShown && !IsTalking() && IsUncovered() && !IsTutorialRunning() &&
           BoardPlay::IsTurnIn(State::WaitDice) && !BoardPlay::IsDecorating() && !BoardScene().isTouch() &&
           IsRollShown();
}

// The roll button is shown and nothing covers it, though it may be disabled while no moves are left.
bool Crawl::IsRollShown() {
    const std::vector<Ref<Object>> rolls = FindAll(Roll);
    if (rolls.empty()) return false;
    const Ref<Object> hit = HitTest(ScreenRect(*rolls.front()).Center());
    return hit && hit->IsUnder(*rolls.front());
}

bool Crawl::IsTutorialRunning() {
    const auto& tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsNowEnableTutorial();
}

// The windows and the controls in reach: two states are alike when a player sees the same windows and can tap the
// same controls, whatever the words and pictures on them, and the fields in reach hold the same shown codes.
std::string Crawl::StateKey() const {
    std::string paths;
    for (const Action& action : ActionsHere()) {
        paths += action.Key() + "\n";
    }
    paths += FieldsHoldingCodes();
    return fmt::format("{} #{:06x}", WindowsKey(), std::hash<std::string>()(paths) % 0x1000000);
}

// The scene, the open dialogs from the bottom, the tutorial's step, and on the board the turn's state.
std::string Crawl::WindowsKey() const {
    std::string key = World::Current().SceneName();
    if (const auto& dialogs = MenuDialogManager::Instance()) {
        for (const MenuDialogId dialog : dialogs->OpenDialogIds()) {
            key += " > " + EnumName(dialog);
        }
    }
    if (IsTutorialRunning()) {
        key += fmt::format(" (tutorial {} at {})", MyProfile().m_TutorialID,
                           TutorialManager::Instance()->NowPlayTutorialNumber());
    }
    if (IsOnBoard()) {
        key += " (" + EnumName(Turn().state());
        if (BoardPlay::IsDecorating()) key += ", decorating";
        key += ")";
    }
    if (IsTalking()) key += " (talk)";
    return key;
}
