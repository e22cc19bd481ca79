#pragma once

#include "board/scene/DayBorder.h"
#include "board/scene/TaskStack.h"
#include "board/turn/BoardMessages.h"
#include "data/defs/GameDefs.h"
#include "data/defs/MenuId.h"
#include "foundation/SingletonComponent.h"

class GameDecoPartController;
class GameSugorokuPartController;
class OtherUserData;

/// Drives the board scene: loads it, steps its stack of tasks, switches its phases and its music, and leaves it.
class GameSceneController : public App::SingletonComponent<GameSceneController>,
                            public ISetMultiDistinationEvent,
                            public IDeleteMultiDistinationEvent {
public:
    enum class GamePhase { Sugoroku, Deco, OtherMap, Capture };

    static constexpr const char* SugorokuBGMCueName = "BGM_menu_01";
    static constexpr const char* DecoBGMCueName = "BGM_menu_02";
    static constexpr const char* ChangeJignleCueName = "JNG_02";
    static constexpr const char* SugorokuMultiBGMCueName = "BGM_menu_04";

    /// The task starts in the next frame. A task that pushes one follows with `co_await NextFrame()`, and goes on
    /// when the pushed one has ended.
    void PushTask(AnyRoutine updater) { m_UpdaterStack.Push(std::move(updater)); }
    void PopTask() { m_UpdaterStack.Pop(); }
    /// Drops the tasks down to one of the same kind as `popTask`, which never runs, or else just the top one.
    void SwapTask(AnyRoutine updater, AnyRoutine popTask = {});
    const TaskStack& Tasks() const { return m_UpdaterStack; }
    /// The loading has ended, and the first task has been pushed.
    bool IsLoaded() const { return m_IsLoaded; }

    // The touch guard, which the board's buttons share.
    void SetNowTouch();
    bool isTouch() const { return m_NowIsTouch; }
    /// False while the guard runs; otherwise starts it. Away from the board every touch is accepted.
    static bool AcceptTouch();

    // Whose map is shown.
    bool IsNowMyMap() const { return m_TargetUserId.empty(); }
    bool IsNowFriend() const { return !IsNowMyMap() && m_IsDispFriend; }
    const std::string& NowLoadedUserId() const { return m_TargetUserId; }
    /// Null on the own map.
    std::shared_ptr<OtherUserData> GetNowUserData() const;
    void UpdateDispFriendState();

    /// Decides the next throw, and hands it to the dice.
    void SetShotDice(GameDefs::DiceType type, int diceCount, int fixedNum);

    // Phases.
    GamePhase currentPhase() const { return m_CurrentPhase; }
    void ExecuteSugorokuPart();
    /// Drops the turn in progress.
    void ExecuteDecoPart();
    void ExecuteCapturePart();
    void ChangeStateSugorokuPartImmediatly() { m_CurrentPhase = GamePhase::Sugoroku; }
    void ChangeStateDecoPartImmediatly() { m_CurrentPhase = GamePhase::Deco; }

    // Music. A multi-destination event has its own, from the next entry into the board phase on.
    void ChangeBGM(const std::string& cuename, bool withJingle);
    void ChangetoDefaultBGM();
    void OnSetMultiDistination() override { m_isNowMultiDistination = true; }
    void OnDeleteMultiDistination() override { m_isNowMultiDistination = false; }
    bool IsMultiNoticeNeeded() const { return m_isMultiNoticeNeeded; }
    void SetMultiNoticeNeeded(bool isNeeded) { m_isMultiNoticeNeeded = isNeeded; }

    // Exits. Only the one to the title saves the player's data.
    void GotoTitle() { PushTask(GoTitle()); }
    /// The same through a black fade, after a refusal that leaves the data in doubt.
    void TitleJump();
    void GoToGachaScene() { PushTask(GoGachaScene()); }
    void GoToOtherMap() { PushTask(GoOtherUserScene()); }
    void GoToGameScene() { PushTask(GoGameScene()); }

    /// The start of the present game day.
    DateTime GetBorderTime() const;
    /// True when a touch fell into a new game day. The player is then told, and led to the title.
    bool CheckInputBeyondTheBorder();

    void Update() override;
    void OnPaused() override;
    void OnResumed() override;

protected:
    void OnAwake() override;

private:
    DESCRIBED;

    void UpdateTouchGuard();
    void CheckInput();
    void OpenDayBorderDialog();

    Routine LoadResource();
    RoutineOf<bool> LoadWorld();
    RoutineOf<bool> LoadMapResource(std::string user_id);
    Routine SetUpBoard();
    /// True when it has opened the gacha list for the prizes of the gacha scene.
    bool PresentBoard();
    void AnnounceMultiDistination();

    Routine CapturePartSequence();
    Routine PlayBGMOnDelay();
    Routine GoTitle();
    Routine LeaveFor(MenuId scene);
    // Neither saves the player's data, which the scene they lead to loads again.
    Routine GoGachaScene() { return LeaveFor(MenuId::GachaScene); }
    Routine GoOtherUserScene() { return LeaveFor(MenuId::OtherUserScene); }
    Routine GoGameScene() { return LeaveFor(MenuId::GameScene); }

    Ref<Object> m_MapRoot;
    Ref<GameSugorokuPartController> m_SugorokuPartController;
    Ref<GameDecoPartController> m_DecoPartController;
    TaskStack m_UpdaterStack;
    GamePhase m_CurrentPhase = GamePhase::Sugoroku;
    bool m_IsLoaded = false;
    bool m_NowIsTouch = false;
    float m_InvalidTimer = 0;
    std::string m_nowBGM = SugorokuBGMCueName;
    RoutineHandle m_DelayedMusic;
    std::string m_TargetUserId;
    bool m_IsDispFriend = false;
    bool m_isNowMultiDistination = false;
    bool m_isMultiNoticeNeeded = false;
    DayBorder m_DayBorder;
    bool m_ReloginDialogActive = false;
};
