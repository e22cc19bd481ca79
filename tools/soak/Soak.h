#pragma once

#include "tools/rig/BoardPlay.h"
#include "tools/soak/SoakReport.h"

#include <random>

struct SoakOptions {
    int turns = 100;
    std::uint64_t seed = 1;
    /// The share of the calls that go wrong, and the chance of a restart at each turn.
    double faults = 0;
    /// Where a picture of each stuck moment is saved, or empty.
    std::filesystem::path shots;
};

/// Plays the real client against the real server by taps alone, from a new account, for a number of turns, and
/// notes where the game got stuck, what faults it logged, and where its holdings differ from the server's. The same
/// seed gives the same run.
class Soak : public Rig {
public:
    Soak(std::filesystem::path content, std::filesystem::path folder, SoakOptions options);
    SoakReport Run();

protected:
    void OnStepped() override;

private:
    void Register();
    void FinishTutorial();
    void PlayTurn();
    void WaitForTurn();
    void GoToBoard();
    void AnswerOffTheBoard();
    void RefillMovesByWaiting();
    void Throw();
    const GridPanel* ChooseLitPanel();
    void ReportMissions();
    bool ListenUntil(MenuDialogId id);
    static bool IsTalking();
    void DoSomethingElse();
    void TapSomewhere();
    void CloseWhatIsOpen();
    void Restart();
    void DamageAFile();
    void StrikeWithFaults();
    void CheckHoldings(std::string_view moment);
    void NoteCalledPaths();
    void NoteStuck(const RigError& error);
    int RegionsOpen();
    /// The turn ends that the server has seen, those forgotten included.
    int TurnEndCount();
    bool Chance(double probability);

    SoakOptions m_Options;
    std::filesystem::path m_Folder;
    std::mt19937_64 m_Random;
    BoardPlay m_Play{*this};
    SoakReport m_Report;
    int m_ForgottenTurnEnds = 0;
    int m_StuckShots = 0;
    float m_StalledFor = 0;
    /// The log goes to the standard error stream too, for the state of the calls when the game is stuck.
    bool m_IsEchoingLog = false;
};
