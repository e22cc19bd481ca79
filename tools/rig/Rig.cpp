/*
 * Runs the client and the server in one process on a shared count of ticks, and drives the client
 * with simulated touches and keys. Waits, taps, drags and key presses all come down to Step, which
 * moves the count, runs one frame and reports windows that have newly opened. The client exists
 * only after StartHost, which Launch and LaunchPrepared call, so one of these has to come before
 * anything that steps or touches. Waits test their condition between frames and throw a RigError
 * that describes the situation when patience runs out.
 */
#include "tools/rig/Rig.h"

#include "data/user/UserDataManager.h"
#include "data/user/UserProfileData.h"
#include "engine/io/HttpClient.h"
#include "engine/io/SettingsStore.h"
#include "engine/util/Clock.h"
#include "net/NetworkManager.h"
#include "server/core/Game.h"
#include "server/player/LoginBonuses.h"
#include "server/player/Profile.h"
#include "ui/screens/MenuDialogManager.h"
#include "ui/screens/MenuManager.h"
#include "ui/screens/MenuSysManager.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

namespace {

// Press, move and release all use this one index, so that together they make a single touch.
constexpr int Finger = 0;
constexpr int FinishedTutorial = 1000;
// Loading the board gets four times the default patience of 30 game seconds.
constexpr float BoardPatience = 120;
constexpr int FramesBetweenKeys = 10;

/// "WIDTHxHEIGHT" in pixels, such as "1024x768"; without it the screen keeps the base size.
constexpr auto ScreenVariable = "PURREL_SCREEN";

Screen ScreenOfEnvironment() {
    Screen screen;
    const char* setting = std::getenv(ScreenVariable);
    if (!setting) return screen;
    int width = 0;
    int height = 0;
    char rest = 0;
    // The trailing %c catches leftovers: "1024x768" fills two values and passes, while "1024"
    // fills one and "1024x768p" three, and both are refused.
    if (std::sscanf(setting, "%dx%d%c", &width, &height, &rest) != 2 || width <= 0 || height <= 0)
        throw RigError(fmt::format("{} is not WIDTHxHEIGHT: {}", ScreenVariable, setting));
    screen.width = width;
    screen.height = height;
    return screen;
}

} // namespace

Rig::Rig(std::filesystem::path content, std::filesystem::path folder, uint64_t seed)
    : m_Options{.folders = Folders::Below(folder / "client"),
                .content = content,
                .seed = seed,
                .screen = ScreenOfEnvironment()},
      m_NowTicks(ManualClock().Now().Ticks()), m_Server({.content = content,
                                                         .dataFolder = folder / "server",
                                                         .isDatabaseInMemory = true,
                                                         .isDevelopment = PURREL_DEVELOPMENT,
                                                         .recordsRequests = true}) {
    m_Server.SetSeed(seed);
    // The callback reads m_NowTicks, which is declared before m_Server and so is destroyed after
    // it.
    m_Server.SetClock([this] { return DateTime(m_NowTicks.load()).ToUnixSeconds(); });
    m_Server.Listen();
    // The options must hold these addresses before StartHost builds a client from them.
    m_Options.config.Set("server_base", m_Server.Address());
    m_Options.config.Set("web_site_base", m_Server.Address());
    m_Options.config.Set("store_link", m_Server.Address() + "/store");
    m_Options.config.Set("certificate_file", m_Server.CertificateFile().string());
}

Rig::~Rig() {
    // The members are destroyed after this body in reverse order, the client before the server, so
    // the client ends while the server still exists and has its faults cleared.
    m_Server.ClearFaults();
}

void Rig::StartHost() {
    m_Host.emplace(m_Options);
    // The next client gets the next seed: a rig made with seed 1 builds its clients with 1, 2, 3,
    // which keeps a run with restarts repeatable.
    ++m_Options.seed;
    // A restarted client takes over the time reached so far, so it stays level with the server,
    // whose clock was never reset.
    Service<ManualClock>().SetNow(DateTime(m_NowTicks.load()));
    Service<HttpClient>().SetStalledCount([this] { return m_Server.StalledCount(); });
    OnHostStarted();
}

void Rig::Launch() {
    StartHost();
    m_Host->GetWorld().LoadScene("CIScene");
}

void Rig::LaunchPrepared() {
    // The account is edited before the client starts, so that its first login already finds the
    // tutorial finished and today's bonuses received.
    EditAccount([](server::Player& player) {
        player.State<server::Profile>().isTutorialFinished = true;
        server::MarkLoginBonusesReceivedToday(player);
    });
    Launch();
    SettingsStore& settings = Service<SettingsStore>();
    // This is the id that EditAccount uses, so the client logs in to the account prepared above.
    // Launch steps no frame of its own; the wait for the title does.
    settings.SetString("uiid", DeviceId);
    settings.SetInt("registed", 1);
    settings.SetInt("movieDisplay", 1);

    WaitForScene("TitleScene");
    MyProfile().m_TutorialID = FinishedTutorial;
    MyProfile().m_FirstInfoFlag.fill(true);
    MyData().SaveData();
}

void Rig::EnterBoard() {
    EnterBoardBeforeLoginNotices();
    // The condition also acts: while the login flag is set, it presses Back on a dialog that is
    // ready, on every tenth frame at most. PressKey steps a frame itself, which WaitUntil does not
    // count towards its patience.
    const auto isShownAll = [this] {
        if (!MyProfile().m_IsNowLogin) return true;
        if (ReadyDialog() != MenuDialogId::None && Time::FrameCount() % FramesBetweenKeys == 0) PressKey(Key::Back);
        return false;
    };
    WaitUntil("the end of what a login shows", isShownAll);
    // TapAt has no wait before its press, so this pause lets a caller touch the board straight
    // away.
    Wait(TouchGuardSeconds);
}

void Rig::EnterBoardBeforeLoginNotices() {
    WaitForScene("TitleScene");
    Tap("start");
    WaitUntil("the board", [] { return World::Current().SceneName() == "GameScene" && IsUncovered(); }, BoardPatience);
    Wait(TouchGuardSeconds);
}

void Rig::StartOnBoard() {
    LaunchPrepared();
    EnterBoard();
}

void Rig::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        m_NowTicks += TimeSpan::FromSeconds(HeadlessHost::FrameSeconds).Ticks();
        // Real time is taken around the client's frame alone; the work of the hooks below is not
        // in the figure.
        const auto start = std::chrono::steady_clock::now();
        m_Host->Step();
        m_LastFrameMilliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // Windows are reported first, so OnStepped runs when OnOpened has already been called for
        // this frame.
        NoticeOpenedWindows();
        OnStepped();
    }
}

// Rounds to whole frames. Zero seconds step no frame at all, which TapAt relies on for a plain
// tap.
void Rig::Wait(float seconds) {
    Step(RoundToInt(seconds / HeadlessHost::FrameSeconds));
}

// No frame runs here, so both clocks are moved by hand and by the same span; moving one alone
// would set client and server apart.
void Rig::SkipTime(TimeSpan span) {
    m_NowTicks += span.Ticks();
    Service<ManualClock>().Advance(span);
}

void Rig::WaitUntil(std::string_view what, const std::function<bool()>& condition, float patience) {
    // The condition is tested before the first step, so one that already holds costs no frame.
    // Patience is counted in frames, not in real time.
    for (float waited = 0; !condition(); waited += HeadlessHost::FrameSeconds) {
        if (waited > patience) throw RigError(fmt::format("waited in vain for {} ({})", what, Situation()));
        Step();
    }
}

void Rig::WaitForDialog(MenuDialogId id) {
    WaitUntil("the dialog " + EnumName(id), [this, id] { return ReadyDialog() == id; });
}

void Rig::WaitForNoDialog() {
    const auto& dialogs = MenuDialogManager::Instance();
    WaitUntil("the dialogs to close",
              [&dialogs] { return !dialogs || !(dialogs->IsOpen() || dialogs->IsOpenPending()); });
}

void Rig::WaitForScene(std::string_view name) {
    WaitUntil(name, [name] { return World::Current().SceneName() == name && IsUncovered(); });
}

bool Rig::IsUncovered() {
    const auto& system = MenuSysManager::Instance();
    if (!system || !system->GetTouchEnable() || system->GetFade()->IsFade()) return false;
    return system->GetFade()->FadeRange() <= 0 && !system->GetIndicator()->IsShow(MenuIndicator::Types::Loading);
}

MenuDialogId Rig::ReadyDialog() const {
    const auto& dialogs = MenuDialogManager::Instance();
    return dialogs && dialogs->IsForegroundReady() ? dialogs->GetForgroundDialogId() : MenuDialogId::None;
}

// The query is looked up again on each frame of the wait, so the target may appear, or be
// replaced, after the call. The overload below stays with one object.
void Rig::Tap(std::string_view query) {
    TapAt(WaitForReach([query] { return ReachOf(query); }));
}

void Rig::Tap(const Ref<Object>& target) {
    TapAt(WaitForReach([&target] { return ReachOf(*target); }));
}

void Rig::LongPress(std::string_view query, float seconds) {
    TapAt(WaitForReach([query] { return ReachOf(query); }), seconds);
}

Vec2 Rig::ScreenMiddle() {
    return Service<Screen>().Size() / 2.0f;
}

// A Screen made with its defaults has the base size: on a screen of 2668 × 1500 the point (2668,
// 750) becomes (1334, 375).
Vec2 Rig::OnBaseScreen(Vec2 point) {
    return point / Service<Screen>().Size() * Screen().Size();
}

// Press and release each get a frame of their own, so the game sees both even when `seconds` is 0.
void Rig::TapAt(Vec2 point, float seconds) {
    m_Host->GetInput().Press(Finger, point);
    Step();
    Wait(seconds);
    m_Host->GetInput().Release(Finger, point);
    Step();
}

void Rig::Drag(Vec2 from, Vec2 to, int frames) {
    m_Host->GetInput().Press(Finger, from);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        // The last move lands exactly on `to`, so the release does not jump: with 8 frames each
        // move covers an eighth of the way.
        m_Host->GetInput().Move(Finger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    m_Host->GetInput().Release(Finger, to);
    Step();
}

void Rig::DragFrom(std::string_view query, Vec2 by) {
    const Vec2 from = WaitForReach([query] { return ReachOf(query); });
    Drag(from, from + by);
}

void Rig::Type(std::string text) {
    m_Host->GetInput().Type(std::move(text));
    Step();
}

void Rig::PressKey(Key key) {
    m_Host->GetInput().PressKey(key);
    Step();
}

std::string Rig::Situation() const {
    const auto& dialogs = MenuDialogManager::Instance();
    const auto& network = NetworkManager::Instance();
    return fmt::format("scene {}, dialog {}, {}", World::Current().SceneName(),
                       dialogs ? EnumName(dialogs->GetForgroundDialogId()) : "None",
                       network && network->IsBusy() ? "a call is unfinished" : "no call is running");
}

// Like a player, it lets a window finish opening, and leaves a moment between two taps.
Vec2 Rig::WaitForReach(const std::function<Reach()>& reach) {
    // A point in reach is not enough: while a dialog is open or about to open, the tap also waits
    // until it is ready.
    const auto isSettled = [this] {
        const auto& dialogs = MenuDialogManager::Instance();
        return !dialogs || !(dialogs->IsOpen() || dialogs->IsOpenPending()) || ReadyDialog() != MenuDialogId::None;
    };
    Wait(TouchGuardSeconds);
    for (float waited = 0;; waited += HeadlessHost::FrameSeconds) {
        const Reach now = reach();
        if (now.point && isSettled()) return *now.point;
        if (waited > DefaultPatience) throw RigError(fmt::format("cannot tap: {} ({})", now.obstacle, Situation()));
        Step();
    }
}

// A window is reported when it differs from the last one of its kind, so one that stays open is
// reported once. std::exchange stores the new window and hands back the old one to compare.
// Screens must also be uncovered; dialogs need only be ready.
void Rig::NoticeOpenedWindows() {
    if (ReadyDialog() != MenuDialogId::None) {
        const Ref<Object> dialog = MenuDialogManager::Instance()->GetForegroundDialog()->GetObject();
        if (std::exchange(m_LastDialog, dialog) != dialog) OnOpened(*dialog);
    }
    const auto& screens = MenuManager::Instance();
    if (!screens || !screens->IsBegin() || !IsUncovered()) return;
    const Ref<MenuBehaviour> screen = screens->FindMenu(screens->GetCurrentMenuId());
    if (screen && std::exchange(m_LastScreen, screen->GetObject()) != &screen->GetObject())
        OnOpened(screen->GetObject());
}
