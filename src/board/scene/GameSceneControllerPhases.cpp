/*
 * Switches the board between its sugoroku, deco and capture phases and keeps the music in step.
 * Each Execute method records the new phase and passes it to the field map. The sugoroku and deco
 * ones also swap the updater task and end in ChangeBGM, while capture leaves task and music alone
 * and starts a routine that brings the HUD back later. m_nowBGM holds the wanted cue, and a
 * delayed start reads it only when the jingle time is over.
 */
#include "board/items/BoardItemManager.h"
#include "board/pieces/FriendPlayerController.h"
#include "board/pieces/MapCharacterController.h"
#include "board/pieces/rival/RosamelController.h"
#include "board/scene/GameDecoPartController.h"
#include "board/scene/GameSceneController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/GameSugorokuPartController.h"
#include "board/turn/hud/GameMenuController.h"
#include "board/turn/hud/PhaseController.h"
#include "foundation/sound/SoundManager.h"
#include "ui/screens/MenuManager.h"

using SoundControl::SoundManager;

namespace {

constexpr float MusicFadeSeconds = 0.5f;
constexpr float JingleSeconds = 1.8f;

void ShowFriendsAndRival(bool isShown) {
    if (const auto& friends = FriendPlayerController::Instance()) friends->SetAllActive(isShown);
    if (const auto& rival = RosamelController::Instance()) rival->SetActive(isShown);
}

} // namespace

void GameSceneController::ExecuteSugorokuPart() {
    SwapTask(m_SugorokuPartController->ExecuteUpdater(), m_DecoPartController->ExecuteUpdater());
    m_CurrentPhase = GamePhase::Sugoroku;
    FieldMapController::Instance()->ModeChange(m_CurrentPhase);
    ShowFriendsAndRival(true);
    if (const auto& characters = MapCharacterController::Instance()) characters->SetVisibleExitingDecoPhace();
    ChangeBGM(m_isNowMultiDistination ? SugorokuMultiBGMCueName : SugorokuBGMCueName, true);
}

void GameSceneController::ExecuteDecoPart() {
    SwapTask(m_DecoPartController->ExecuteUpdater(), m_SugorokuPartController->ExecuteUpdater());
    m_CurrentPhase = GamePhase::Deco;
    FieldMapController::Instance()->ModeChange(m_CurrentPhase);
    ShowFriendsAndRival(false);
    if (const auto& characters = MapCharacterController::Instance()) characters->SetInvisibleEnteringDecoPhace();
    GameCameraControllerUtil::SetScrollEnable(true);
    ChangeBGM(DecoBGMCueName, true);
}

void GameSceneController::ExecuteCapturePart() {
    m_CurrentPhase = GamePhase::Capture;
    FieldMapController::Instance()->ModeChange(m_CurrentPhase);
    ShowFriendsAndRival(false);
    GameCameraControllerUtil::SetScrollEnable(true);
    // CapturePartSequence opens the link and the banner again, so the two lists must stay matched.
    GameMenuController::Instance()->CloseMenuAdditionalLink();
    GameMenuController::Instance()->CloseRotationBanner();
    StartRoutine(CapturePartSequence());
}

Routine GameSceneController::CapturePartSequence() {
    const auto& hud = GameMenuController::Instance();
    const Ref<PhaseController> phases = hud->Phases();
    co_await NextFrame();
    // Without a phase controller the condition holds at the first test, so the HUD still comes
    // back.
    co_await Until([&] { return !phases || phases->IsDoneCapturePhase(); });
    MenuManager::Instance()->SetHeaderActive(true);
    if (phases) phases->DispBoardPhaseParts();
    BoardItemManager::Instance()->ShowDice();
    hud->OpenMenuAdditionalLink();
    hud->OpenRotationBanner();
}

void GameSceneController::ChangeBGM(const std::string& cuename, bool withJingle) {
    // Asking for the current cue changes nothing: no second jingle, and a start that is still
    // pending goes on.
    if (m_nowBGM == cuename) return;
    m_nowBGM = cuename;
    // The pending routine would read the new m_nowBGM and start it in the middle of the new
    // jingle, so it has to stop first.
    m_DelayedMusic.Stop();
    if (!withJingle) return ChangetoDefaultBGM();
    SoundManager::Instance()->JinglePlay(ChangeJignleCueName);
    m_DelayedMusic = StartRoutine(PlayBGMOnDelay());
}

Routine GameSceneController::PlayBGMOnDelay() {
    // The fade is not awaited, so it runs within the wait: the next track starts about 1.8 seconds
    // after the change, not 2.3.
    SoundManager::Instance()->BgmFadeOut(MusicFadeSeconds, true);
    co_await Seconds(JingleSeconds);
    ChangetoDefaultBGM();
}

void GameSceneController::ChangetoDefaultBGM() {
    SoundManager::Instance()->BgmPlay(m_nowBGM, 0);
}
