#pragma once

#include "data/defs/TutorialDefs.h"
#include "data/master/records/MasterTutorialData.h"
#include "data/master/records/MasterTutorialTapData.h"
#include "foundation/SingletonComponent.h"

#include <optional>

namespace engine {
class Camera;
} // namespace engine

class TutorialTapMaskManager;

/// Plays the tutorial of the board scene: a chain of steps from the tables, each due at a moment of play, which shows
/// a finger, a talk or the tap mask's hole and waits until the player does the one thing that it asks for. The
/// progress lives in the player's profile; the last step saves it as finished and tells the server.
class TutorialManager : public App::SingletonComponent<TutorialManager> {
public:
    using Step = MasterData::MasterTutorialData;
    using Target = MasterData::MasterTutorialTapData;

    /// Once a board load has made the map and the board's controllers.
    void Initialize();

    /// Starts the next step when it is due at `timing`. True when a step was started or consumed.
    bool CheckAndPlayTutorial(TutorialDefs::TimingType timing, bool isPushTask);
    /// A feature reports what the player did. True when that was awaited; the step then goes on.
    bool CheckTapAndStopTutorial(TutorialDefs::TapTiming timing);
    /// The same test, without ending the wait.
    bool CheckTapTutorial(TutorialDefs::TapTiming timing) const;
    /// A step waits for the player to do one thing.
    bool IsWaitingForTap() const { return m_nowWaitTap != TutorialDefs::TapTiming::NotWorked; }

    /// The tutorial is unfinished.
    bool IsNowEnableTutorial() const;
    /// A step plays.
    bool IsNowPlayTutorial() const;
    int NowPlayTutorialNumber() const;
    int NowPrevTutorialNumber() const { return m_PrevTutorialNo; }
    bool GetIsResume() const { return m_isResumeTutorial; }
    void SetIsResume(bool isResume) { m_isResumeTutorial = isResume; }

    Routine PlayTutorial(int startID);
    /// Does what a step or a talk line asks for as it closes.
    Routine CheckOptionOnTutorialClose(TutorialDefs::Option option);
    Routine TutorialEndRequest();
    Routine CreateFinger(int tapDataId);
    void UpdateFingerPosition(const Target* tapData, const Ref<Camera>& dialogCamera);
    void TutorialExit();
    void ChangeTutorialNoForDebug() {}

    void OnDestroyed() override;

private:
    DESCRIBED;

    void EndMasks();
    void StartMasks();
    void RestorePosition();
    bool PlayStep(const Step& step, bool isPushTask);
    void PresetDice(const Step& step) const;
    bool IsStepTakenOver(int playID) const;
    RoutineOf<bool> WaitForMessage(const Step& step, int playID);
    RoutineOf<bool> WaitForAction(const Target* target, int playID);
    void FitHole(const Target* target) const;
    static void FitNormalHole(TutorialTapMaskManager& mask, const Target& target);
    void EndTutorial();
    void CountSavePoint(const Step& step);
    void DestroyFinger();
    void PointFingerAtScreen(Vec2 screenPoint);
    void PointFingerAtCell(const Target& target);
    void PointFingerAtObject(const Target& target);
    /// The finger shows only while the control that it points at can be pressed.
    void ShowFingerWhenTargetWakes(const Target& target);
    void MoveHoleToFinger() const;

    Ref<Object> m_FingerPrefab;
    int m_PrevTutorialNo = 0;
    Ref<Object> m_FingerInstance;
    bool m_updateFingerPos = false;
    TutorialDefs::TapTiming m_nowWaitTap = TutorialDefs::TapTiming::NotWorked;
    std::optional<Step> m_nowPlayData;
    bool m_isResumeTutorial = false;
};

/// Helpers that give the finger something to point at.
namespace TutorialUtility {

/// An empty object of that name under `parent`, which a step can name as its target.
Ref<Object> CreateTutorialObject(const std::string& name, const Ref<Object>& parent);

} // namespace TutorialUtility
