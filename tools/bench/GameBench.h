#pragma once

#include "tools/bench/FrameTimes.h"
#include "tools/rig/BoardPlay.h"

/// Plays the real client against the real server on the board of BenchAccount, and times its frames: scrolling
/// with and without drawing, scrolling zoomed out, and turns with three dice, their windows and the rival.
class GameBench : public Rig {
public:
    struct Figures {
        double boardFrameMilliseconds = 0;
        double zoomedOutFrameMilliseconds = 0;
        double logicFrameMilliseconds = 0;
        double worstFrameMilliseconds = 0;
        double boardLoadMilliseconds = 0;
        /// The most memory held on the board before the turns, and by their end.
        double peakMegabytes = 0;
        double peakAfterTurnsMegabytes = 0;
    };

    /// `shots` is a folder for a picture of each measured view, or empty.
    GameBench(std::filesystem::path content, std::filesystem::path folder, std::filesystem::path shots);

    Figures Run();
    /// The slowest frames of the turns, each with what was on the screen, slowest first.
    const std::vector<std::string>& SlowestFrames() const { return m_SlowestFrames; }
    /// What a frame of each measured view drew.
    const std::vector<std::string>& Drawings() const { return m_Drawings; }
    /// At each moment of the run, the most memory held so far, and what the pictures took then.
    const std::vector<std::string>& MemoryNotes() const { return m_MemoryNotes; }

    /// On the steady clock, when the client's first frame has been drawn, from the start of its host.
    double FirstFrameAt();

protected:
    void OnStepped() override;

private:
    /// Starts with the furnished account, and answers how long the client worked from the login's answer until the
    /// board was uncovered and drawn.
    double EnterFurnishedBoard();
    /// The median frame while the board is dragged to and fro.
    double ScrollingFrame();
    void ZoomTo(float size);
    /// The longest frame of the turns.
    double WorstFrameOfTurns();
    void PlayTurnWithThreeDice();
    void UseThreeDice();
    void Shoot(std::string_view name);
    /// Takes a picture of the dice, once in each turn that shows more of them than the board at rest, while the turns
    /// are played with shots asked for: the roll button stacks the three dice that an item gives.
    void ShootFlyingDice();
    static std::ptrdiff_t DiceShown();
    void NoteIfSlow(double milliseconds);
    void NoteDrawing(std::string_view view);
    void NoteMemory(std::string_view moment);

    std::filesystem::path m_Shots;
    BoardPlay m_Play{*this};
    FrameTimes m_Times;
    bool m_IsTiming = false;
    bool m_IsNotingSlowFrames = false;
    /// The dice that the board shows at rest: the roll button has one.
    std::ptrdiff_t m_DiceAtRest = 0;
    /// How many frames in a row have shown more dice than that, and how many pictures of them have been taken.
    int m_DiceFrames = 0;
    int m_DiceShots = 0;
    std::vector<std::pair<double, std::string>> m_Slow;
    std::vector<std::string> m_SlowestFrames;
    std::vector<std::string> m_Drawings;
    std::vector<std::string> m_MemoryNotes;
    /// On the steady clock, while the board loads; zero until it happens.
    double m_LoginAnsweredAt = 0;
    double m_BoardUncoveredAt = 0;
};
