/*
 * Starts the board scene and drives it frame by frame. OnAwake seeds the random numbers, notes
 * whose map is shown and starts the loading; Update then steps the top of the task stack, the
 * touch guard and the input check. The guard's flag and timer are shared by the buttons through
 * AcceptTouch, and throws pass from here to the dice.
 */
#include "board/scene/GameSceneController.h"

#include "board/scene/DiceValues.h"
#include "board/scene/GameDecoPartController.h"
#include "board/turn/GameSugorokuPartController.h"
#include "board/turn/dice/DiceShotManager.h"
#include "data/user/OtherUserDataManager.h"
#include "data/user/UserDataManager.h"
#include "engine/core/Random.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Describe.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/RandomValue.h"

DESCRIBE(GameSceneController, Component) {
    FIELD(m_MapRoot);
}

namespace {

constexpr float TouchGuardSeconds = 0.5f;
constexpr float DenseScreenPixelsPerInch = 640;
constexpr float DenseScreenDragThreshold = 20;

} // namespace

void GameSceneController::OnAwake() {
    App::RandomValue::SetSeed(Local<Random>().Range(0, std::numeric_limits<int>::max()));
    if (Service<Screen>().density >= DenseScreenPixelsPerInch) {
        EventSystem::Get().dragThreshold = DenseScreenDragThreshold;
    }
    // Read before the friend state, which depends on it. An empty id means the player's own map.
    m_TargetUserId = OtherUserDataManager::VisitedUserId();
    UpdateDispFriendState();
    m_SugorokuPartController = GetObject().Get<GameSugorokuPartController>();
    m_DecoPartController = GetObject().Get<GameDecoPartController>();
    StartRoutine(LoadResource());
}

void GameSceneController::Update() {
    m_UpdaterStack.Step();
    UpdateTouchGuard();
    CheckInput();
}

void GameSceneController::SwapTask(AnyRoutine updater, AnyRoutine popTask) {
    // popTask only supplies its kind as the mark to pop down to; its routine is dropped unrun.
    if (popTask) {
        m_UpdaterStack.PopThrough(popTask.Kind());
    } else {
        PopTask();
    }
    PushTask(std::move(updater));
}

void GameSceneController::SetNowTouch() {
    m_NowIsTouch = true;
    m_InvalidTimer = TouchGuardSeconds;
}

bool GameSceneController::AcceptTouch() {
    // Checked first, as Instance() has nothing to give outside the board scene.
    if (!isExist()) return true;
    if (Instance()->isTouch()) return false;
    Instance()->SetNowTouch();
    return true;
}

// The flag is cleared in the first update that finds the timer already run out, so the guard lasts
// slightly longer than its half second.
void GameSceneController::UpdateTouchGuard() {
    if (m_InvalidTimer > 0) {
        m_InvalidTimer -= Time::Delta();
    } else {
        m_NowIsTouch = false;
    }
}

std::shared_ptr<OtherUserData> GameSceneController::GetNowUserData() const {
    return IsNowMyMap() ? nullptr : OtherUserDataManager::Instance()->GetUserData(m_TargetUserId);
}

void GameSceneController::UpdateDispFriendState() {
    m_IsDispFriend = !IsNowMyMap() && OtherUserDataManager::Instance()->IsFriendUser(m_TargetUserId);
}

void GameSceneController::SetShotDice(GameDefs::DiceType type, int diceCount, int fixedNum) {
    // The fixed ranges apply to a single die. With two or more, the default type is used both for
    // the draw and for the dice display.
    if (diceCount > 1) type = GameDefs::DiceType::Default;
    const std::vector<int> values = DecideDiceValues(type, diceCount, fixedNum, MyData().GetDiceValues());
    DiceShotManager::Instance()->InitializeDices(static_cast<int>(type), values);
}
