#pragma once

#include "data/defs/MenuDialogId.h"
#include "engine/host/HeadlessHost.h"
#include "engine/util/DateTime.h"
#include "server/Server.h"
#include "tools/rig/Targets.h"

#include <atomic>

/// What a rig throws when the game does not do as it is asked.
class RigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The real client on the headless host, with the real content and the real server, played by touches and keys. Both
/// clocks move with the frames, so no wait depends on real time. Tests and tools play the game through it. The screen
/// has the base size of 1334 × 750 pixels unless PURREL_SCREEN gives another, such as PURREL_SCREEN=1024x768.
class Rig {
public:
    static constexpr auto DeviceId = "00000000-0000-4000-8000-000000000001";
    static constexpr float DefaultPatience = 30;
    /// The board ignores a touch that follows another within half a second.
    static constexpr float TouchGuardSeconds = 0.6f;

    /// `folder` is an empty one for the files of client and server.
    Rig(std::filesystem::path content, std::filesystem::path folder, uint64_t seed = 1);
    virtual ~Rig();

    server::Server& Server() { return m_Server; }
    HeadlessHost& Host() { return *m_Host; }
    /// The account of a prepared player, to set it up or to look at it.
    void EditAccount(const std::function<void(server::Player&)>& work) { m_Server.EditAccount(DeviceId, work); }

    /// Starts the client with an empty world, ending the one that runs.
    void StartHost();
    /// Ends the client that runs, so that its files may be removed: its settings are written on a thread of its own.
    void StopHost() { m_Host.reset(); }
    /// Starts the client at its first scene, as a player does. Calling it again is a restart.
    void Launch();
    /// Launches as a player who has registered, seen the movie, the tutorial and every first-time explanation, and
    /// received today's login bonuses, and waits at the title.
    void LaunchPrepared();
    /// Presses start on the title, waits until the board has loaded and is uncovered, and closes what follows a login:
    /// the news, and the login bonuses when the account has any left for today.
    void EnterBoard();
    /// The same, but leaves what follows the login to the caller.
    void EnterBoardBeforeLoginNotices();
    void StartOnBoard();

    void Step(int frames = 1);
    /// The real time that the last frame took, in milliseconds.
    double LastFrameMilliseconds() const { return m_LastFrameMilliseconds; }
    void Wait(float seconds);
    /// Lets time pass on both clocks between two frames.
    void SkipTime(TimeSpan span);
    /// `what` names the condition in the error that is thrown after `patience` seconds of game time.
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, float patience = DefaultPatience);
    /// Until it is on top and has finished opening.
    void WaitForDialog(MenuDialogId id);
    void WaitForNoDialog();
    void WaitForScene(std::string_view name);
    /// The dialog that is on top and has finished opening, or None.
    MenuDialogId ReadyDialog() const;
    /// Touches reach the scene: no fade and no loading indicator covers it.
    static bool IsUncovered();

    /// Waits until the target is in reach, and taps it. Targets.h says what a query is.
    void Tap(std::string_view query);
    void Tap(const Ref<Object>& target);
    void LongPress(std::string_view query, float seconds);
    /// The middle of the screen, in pixels.
    static Vec2 ScreenMiddle();
    /// Where a point of the screen lies on the base screen of 1334 × 750 pixels, in proportion to the sides.
    static Vec2 OnBaseScreen(Vec2 point);
    /// Presses at a screen point, and lets go after `seconds`.
    void TapAt(Vec2 point, float seconds = 0);
    void Drag(Vec2 from, Vec2 to, int frames = 8);
    /// Waits until the target is in reach, and drags from its middle by `by` pixels.
    void DragFrom(std::string_view query, Vec2 by);
    void Type(std::string text);
    void PressKey(Key key);

    /// The scene, the dialog on top and the state of the calls, for error texts.
    std::string Situation() const;

protected:
    /// Called when a dialog or a screen has finished opening.
    virtual void OnOpened(Object& /*window*/) {}
    virtual void OnHostStarted() {}
    /// Called after each frame.
    virtual void OnStepped() {}

private:
    Vec2 WaitForReach(const std::function<Reach()>& reach);
    void NoticeOpenedWindows();

    HostOptions m_Options;
    /// The one clock of both sides: the server reads it on its own threads.
    std::atomic<int64_t> m_NowTicks;
    server::Server m_Server;
    std::optional<HeadlessHost> m_Host;
    Ref<Object> m_LastDialog;
    Ref<Object> m_LastScreen;
    double m_LastFrameMilliseconds = 0;
};
