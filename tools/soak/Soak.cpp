#include "tools/soak/Soak.h"

#include "app/tutorial/TutorialManager.h"
#include "board/pieces/rival/RosamelController.h"
#include "board/scene/GameSceneController.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserProfileData.h"
#include "engine/graphics/Screen.h"
#include "engine/io/SettingsStore.h"
#include "net/NetworkManager.h"
#include "server/core/Game.h"
#include "server/player/Board.h"
#include "server/player/Moves.h"
#include "tools/rig/Faults.h"
#include "tools/rig/HoldingsCheck.h"
#include "tools/rig/Memory.h"
#include "tools/rig/Pace.h"
#include "tools/rig/ShownAboveServer.h"
#include "tools/rig/Targets.h"
#include "tools/soak/RouteDistances.h"
#include "tools/soak/StoryAim.h"
#include "ui/screens/MenuDialogManager.h"

#include <chrono>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <thread>

namespace {

using State = GameSugorokuPartController::State;

constexpr int TurnOfFirstMeasure = 100;
constexpr double WanderChance = 0.2;
constexpr double AsideChance = 0.3;
constexpr double DamageChance = 0.3;
/// About the frames of one turn, in which the client is stopped once on average at a fault share of one.
constexpr int FramesPerTurn = 600;
constexpr int MaxStuckShots = 5;
/// The story opens the regions one by one, as its missions are reported.
constexpr int TurnsBetweenReports = 3;
constexpr int MostReportsAtOnce = 4;
constexpr int MostScrollsToReport = 6;
constexpr int FramesOfAScroll = 12;
constexpr double ShopChance = 0.7;
constexpr double DecorateChance = 0.5;
/// While the answers of a call are damaged, the client starts again this often, so that the login's calls take the
/// damage with what the turns have brought.
constexpr int TurnsBetweenDamagedLogins = 10;
/// A run that gets stuck this often in a row goes no further.
constexpr int MaxStuckInARow = 3;
/// The damage waits for the account to hold pooled event missions and decorations, which it must not cost, but not
/// longer than this.
constexpr int MostTurnsBeforeTheDamage = 20;
/// Throws in a row that end no turn, after which the game counts as stuck.
constexpr int MostThrowsWithoutATurn = 5;
/// The new players that a run makes at most for the calls of the first run: a few more than the fields of the
/// player's record that the registration answers with.
constexpr int MostFreshAccounts = 40;
/// What a player who buys for the sake of buying takes from one shop at one stop.
constexpr int MostPurchasesAtOnce = 3;
/// Turns between two of the player's outings to his friends, the festival and the shuffle.
constexpr int TurnsBetweenOutings = 10;

} // namespace

bool Soak::IsOnBoard() {
    return World::Current().SceneName() == "GameScene" && GameSceneController::isExist() &&
           GameSceneController::Instance()->IsLoaded();
}

Soak::Soak(std::filesystem::path content, std::filesystem::path folder, SoakOptions options)
    : Rig(std::move(content), folder, options.seed), m_Options(std::move(options)), m_Folder(std::move(folder)),
      m_Random(m_Options.seed), m_Pursuit(PursuitOf(m_Options.damagedPath)) {
    SetLogSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Fault) m_Report.errors.emplace_back(line);
        if (m_IsDamaging && line == m_Options.damagedPath + ": an answer that cannot be used") m_IsNoticeDue = true;
        if (m_IsEchoingLog || m_IsLogging) fmt::print(stderr, "  {}\n", line);
    });
}

SoakReport Soak::Run() {
    const auto start = std::chrono::steady_clock::now();
    try {
        if (m_Pursuit == Pursuit::FreshAccount) {
            RegisterUnderTheDamage();
        } else {
            Register();
        }
        FinishTutorial();
    } catch (const RigError& error) {
        NoteStuck(error);
    }
    StrikeWithFaults();
    PlanNextStop();
    for (int stuckInARow = 0; IsToPlayOn() && stuckInARow < MaxStuckInARow;) {
        try {
            PlayTurn();
            stuckInARow = 0;
            NoteFirstMeasure();
            StartTheDamageOnceHeld();
            StartAfreshOnceReviewed();
            LoginAgainUnderTheDamage();
        } catch (const RigError& error) {
            NoteStuck(error);
            ++stuckInARow;
            Restart();
        } catch (const Stop&) {
            Restart();
        } catch (const EmptyRefError&) {
            // The board went away under the soak's hands between two frames, as after an error that leads to the
            // title; the next turn heads back to it.
        }
        NoteCalledPaths();
    }
    // Counted before every pursuit is tried, whose preparations open the regions of the recycling shop.
    m_Report.regionsOpen = RegionsOpen();
    if (m_Options.isTryingEveryPursuit) TryEveryPursuit();
    if (m_IsDamaging) m_Report.damageCoverage = Server().DamageCoverageOf(m_Options.damagedPath);
    Server().ClearFaults();
    if (!m_Options.damagedPath.empty()) LoginAfterTheDamage();
    m_Report.rssAtEnd = ResidentMegabytes();
    m_Report.appliedTwice = Server().AppliedTwice();
    for (const std::string& error : Server().Errors())
        m_Report.errors.push_back("server: " + error);
    m_Report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return m_Report;
}

bool Soak::IsToPlayOn() {
    if (m_Report.turns < m_Options.turns) return true;
    return m_Report.turns < m_Options.turns + m_Options.coverTurns && IsDamageWalkUnfinished();
}

// A call of the first run that has not come at the registration, as the tutorial's end, comes once the player plays
// on: one more account would not bring it.
bool Soak::IsFirstRunWalkUnfinished() {
    const server::DamageCoverage coverage = Server().DamageCoverageOf(m_Options.damagedPath);
    return coverage.answers > 0 && coverage.damaged.size() < coverage.paths.size();
}

bool Soak::IsDamageWalkUnfinished() {
    if (!m_IsDamaging) return false;
    // A call that has not come since the damage began has every path of its answers still to reach.
    const server::DamageCoverage coverage = Server().DamageCoverageOf(m_Options.damagedPath);
    return coverage.answers == 0 || coverage.damaged.size() < coverage.paths.size();
}

// Read at the end of a turn that was played whole, never just after a restart, when the client has not loaded its
// board yet: the first turn that ends at or past the hundredth.
void Soak::NoteFirstMeasure() {
    if (m_Report.turns >= TurnOfFirstMeasure && m_Report.rssAtTurn100 == 0) m_Report.rssAtTurn100 = ResidentMegabytes();
}

void Soak::OnStepped() {
    if (m_FramesUntilStop > 0 && --m_FramesUntilStop == 0) throw Stop{};
    NoteErrorNotice();
    if (m_IsDamaging) m_StrikeCheck.AfterFrame(Server(), m_Uiid, m_Report.turns, m_Report);
    m_StallRelease.AfterFrame(Server(), HeadlessHost::FrameSeconds);
}

// The notice that follows an answer of the damaged call that the client could not use, which tells the player that
// the call failed: the dialog of its result code.
void Soak::NoteErrorNotice() {
    if (!m_IsNoticeDue || !MenuDialogManager::isExist()) return;
    const std::vector<MenuDialogId> open = MenuDialogManager::Instance()->OpenDialogIds();
    if (std::ranges::find(open, MenuDialogId::Decide) == open.end()) return;
    m_IsNoticeDue = false;
    m_IsNoticedSinceStuck = true;
}

void Soak::Register() {
    m_Play.RegisterNewPlayer();
    WaitUntil("the board", IsOnBoard, StuckSeconds);
    m_Uiid = Service<SettingsStore>().GetString("uiid");
}

void Soak::RegisterUnderTheDamage() {
    StartTheDamage();
    Register();
    for (int account = 1; account < MostFreshAccounts && IsFirstRunWalkUnfinished(); ++account) {
        NoteCalledPaths();
        InstallAfresh();
        Register();
    }
    NoteHeldAtTheDamage();
}

// As a player who removes the game and installs it again: an empty data folder, and a new device id with it.
void Soak::InstallAfresh() {
    StopHost();
    std::filesystem::remove_all(m_Folder / "client");
    m_Uiid.clear();
    m_IsDamagedCallMade = false;
    Launch();
}

void Soak::StartAfreshOnceReviewed() {
    NoteCalledPaths();
    if (m_IsDamagedCallMade && IsPursuing(Pursuit::Review)) StartAsANewPlayer();
}

// What the server held for the account left behind is not the new player's: the new one's holdings are noted once
// his tutorial is over, and until then there are none to lose.
void Soak::StartAsANewPlayer() {
    CheckNothingLost();
    m_KeptAtTheDamage = {};
    m_GivenUp = {};
    InstallAfresh();
    Register();
    FinishTutorial();
    NoteHeldAtTheDamage();
}

void Soak::FinishTutorial() {
    m_Play.FollowTutorial(
        "the end of the tutorial",
        [] {
            const auto& tutorial = TutorialManager::Instance();
            return tutorial && !tutorial->IsNowEnableTutorial();
        },
        TutorialPatience);
}

// The board's own waits answer what is shown there; away from it, as at the title after a new game day, the game
// is led back first.
void Soak::WaitForTurn() {
    WaitUntil(
        "the next turn",
        [this] {
            if (IsOnBoard() && BoardPlay::IsWaitingForRoll()) return true;
            if (Time::FrameCount() % FramesBetweenAnswers != 0) return false;
            if (IsOnBoard()) {
                m_Play.AnswerWhateverIsAsked();
            } else {
                AnswerOffTheBoard();
            }
            return false;
        },
        StuckSeconds);
}

void Soak::PlayTurn() {
    m_TurnUnderWay = m_Report.turns;
    // A player whose registration failed tries it again after the restart.
    if (m_Uiid.empty()) Register();
    GoToBoard();
    if (TutorialManager::Instance()->IsNowEnableTutorial()) FinishTutorial();
    WaitForTurn();
    if (m_Options.faults == 0) CheckHoldings("the turn's end");
    if (Chance(AsideChance)) DoSomethingElse();
    PursueTheDamagedCall();
    if (m_Report.turns % TurnsBetweenOutings == TurnsBetweenOutings - 1) GoOnAnOuting();
    const bool isReporting = IsPursuing(Pursuit::Report) || IsPursuing(Pursuit::Review);
    if (m_Report.turns % TurnsBetweenReports == 0 || isReporting) ReportMissions();
    Decorate();
    const int turnEndsBefore = TurnEndCount();
    ThrowAndWalk();
    NoteTurnEnd(TurnEndCount() > turnEndsBefore);
}

void Soak::ThrowAndWalk() {
    RefillMovesByWaiting();
    WaitForTurn();
    Throw();
    if (const GridPanel* panel = ChooseLitPanel()) m_Play.WalkTo(*panel);
    WaitForTurn();
}

// A throw that the server refuses every time, as when its answer lacks the record that is its point, leads the
// client back to its board again and again without a turn: that is stuck too, or the run would never end. Each throw
// after those that ended no turn is stuck again until a turn comes, so that the run ends once it is stuck in a row.
void Soak::NoteTurnEnd(bool isEnded) {
    if (isEnded) {
        ++m_Report.turns;
        m_ThrowsWithoutATurn = 0;
        return;
    }
    if (++m_ThrowsWithoutATurn < MostThrowsWithoutATurn) return;
    throw RigError(fmt::format("no turn came of {} throws in a row ({})", m_ThrowsWithoutATurn, Situation()));
}

// From wherever the game is, as a player would: error dialogs are answered, and the title is left by its button.
void Soak::GoToBoard() {
    if (IsOnBoard()) {
        m_MangledAsRealOnBoard = Server().MangledAsRealCount();
        return;
    }
    WaitUntil(
        "the board",
        [this] {
            if (IsOnBoard()) return true;
            if (Time::FrameCount() % FramesBetweenAnswers == 0) AnswerOffTheBoard();
            return false;
        },
        StuckSeconds);
    if (Service<SettingsStore>().GetString("uiid") != m_Uiid) {
        m_Report.mismatches.push_back(fmt::format("turn {}: the account was lost through a stop", m_Report.turns));
    }
    // An answer given a value that looks real, such as a count of 0, is taken as the server's word: what the client
    // then holds is not its own mistake.
    if (Server().MangledAsRealCount() == m_MangledAsRealOnBoard) CheckHoldings("a fresh login");
}

void Soak::AnswerOffTheBoard() {
    for (const char* answer : {"ok", "yes", "close", "start"}) {
        if (const auto point = ReachOf(answer).point) return TapAt(*point);
    }
}

// Between two throws, as a player who builds up his towns: the shop of the station he stands on, the ripe harvests,
// and what he has stored.
void Soak::Decorate() {
    WaitForTurn();
    if (IsPursuing(Pursuit::Harvest) || IsPursuing(Pursuit::Build)) {
        m_Decorator.HarvestEveryTown();
    } else {
        m_Decorator.Harvest();
    }
    WaitForTurn();
    const bool isBuying = IsPursuing(Pursuit::Shop) || IsPursuing(Pursuit::Build);
    if (Decorator::IsOnStation() && (isBuying || Chance(ShopChance))) {
        for (int purchase = 0; purchase < (isBuying ? MostPurchasesAtOnce : 1); ++purchase) {
            m_Decorator.Shop();
            CloseWhatIsOpen();
            WaitForTurn();
        }
    }
    // A player who sells or strengthens with his stored copies keeps them in store.
    const bool isKeepingStored = IsPursuing(Pursuit::SellDecoration) || IsPursuing(Pursuit::Strengthen);
    if (Decorator::StoredCount() > 0 && !isKeepingStored && (IsPursuing(Pursuit::Build) || Chance(DecorateChance))) {
        m_Decorator.Decorate(StoryAim::Now().regionToDecorate);
        WaitForTurn();
    }
}

// A player without moves comes back later.
void Soak::RefillMovesByWaiting() {
    const UserProfileData& profile = MyProfile();
    if (profile.NumMove() > 0) return;
    SkipTime(TimeSpan::FromSeconds(static_cast<double>(server::Moves::RefillTime) * profile.m_MaxMove + 1));
    Wait(1);
}

// A throw that the server refuses ends in a dialog and a new wait for the roll, and no panel lights.
void Soak::Throw() {
    // A question may come up at the start of the turn, as the review invitation does once a region has opened.
    WaitForTurn();
    Wait(TouchGuardSeconds);
    WaitForTurn();
    TapAt(*ReachOf("roll").point, RollHoldSeconds);
    WaitUntil(
        "the lit panels",
        [this] {
            if (BoardPlay::IsTurnIn(State::SelectGrid) && !BoardScene().isTouch()) return true;
            if (Time::FrameCount() % FramesBetweenAnswers == 0) AnswerOffTheBoard();
            return BoardPlay::IsTurnIn(State::WaitDice) && ReadyDialog() == MenuDialogId::None && ReachOf("roll").point;
        },
        StuckSeconds);
}

// Mostly the lit panel nearest by road to a destination that the story counts, sometimes any. Any destination
// serves when the story counts none, or when no open road leads to those it counts.
const GridPanel* Soak::ChooseLitPanel() {
    if (!BoardPlay::IsTurnIn(State::SelectGrid)) return nullptr;
    const auto panels = m_Play.LitPanels();
    if (panels.empty()) return nullptr;
    if (const GridPanel* pursued = PursuedPanel(panels)) return pursued;
    if (Chance(WanderChance)) return panels[m_Random() % panels.size()];
    RouteDistances distances = RouteDistances::ToDestinations(StoryAim::Now().regionToVisit);
    const auto leadsOn = [&distances](const GridPanel* panel) { return distances.From(panel->Cell()).has_value(); };
    if (std::ranges::none_of(panels, leadsOn)) distances = RouteDistances::ToDestinations();
    const auto nearness = [&distances](const GridPanel* panel) {
        return distances.From(panel->Cell()).value_or(std::numeric_limits<int>::max());
    };
    return *std::ranges::min_element(panels, {}, nearness);
}

const GridPanel* Soak::PursuedPanel(const std::vector<GridPanel*>& panels) {
    if (IsRacing()) return PanelTowardsTheRace(panels);
    const auto isPursued = [this](const GridPanel* panel) {
        if (IsHeadingForTheRival()) {
            const auto& rival = RosamelController::Instance();
            return rival && rival->IsOnBoardRosamel() && rival->IsOnRosamel(panel);
        }
        const bool isBuying = IsPursuing(Pursuit::Shop) || IsPursuing(Pursuit::Build);
        const MasterData::GridType type = panel->Data()->type;
        // The item shops sell their sets by the same call as the stations their decorations.
        const bool isItemShop = IsPursuing(Pursuit::Shop) && type == MasterData::GridType::Itemshop;
        return (isBuying && type == MasterData::GridType::Station) || isItemShop;
    };
    const auto pursued = std::ranges::find_if(panels, isPursued);
    return pursued == panels.end() ? nullptr : *pursued;
}

// Opens the mission list, reports what is cleared on its first tab, and closes it again.
void Soak::ReportMissions() {
    // A new game day may be taking the board away just now.
    const auto button = BoardPlay::IsWaitingForRoll() ? ReachOf("missions").point : std::nullopt;
    if (!button) return;
    TapAt(*button);
    if (!ListenUntil(MenuDialogId::Mission)) return;
    for (int report = 0; report < MostReportsAtOnce; ++report) {
        const auto reportButton = ScrollToReport();
        if (!reportButton) break;
        TapAt(*reportButton);
        WaitUntil(
            "the end of the report",
            [this] {
                const bool isTalking = IsTalking();
                if (!isTalking && ReadyDialog() == MenuDialogId::Mission) return true;
                if (Time::FrameCount() % FramesBetweenAnswers != 0) return false;
                const MenuDialogId shown = ReadyDialog();
                if (isTalking || shown == MenuDialogId::RankUp || shown == MenuDialogId::MissionDetail) {
                    PressKey(Key::Back);
                } else if (const auto ok = ReachOf("ok").point) {
                    TapAt(*ok);
                } else if (const auto next = ReachOf("つぎへ").point) {
                    TapAt(*next);
                } else if (const auto close = ReachOf("CloseButton").point) {
                    TapAt(*close);
                } else if (shown != MenuDialogId::None) {
                    // A window that the mission's detail leads to, such as a shop.
                    PressKey(Key::Back);
                }
                return false;
            },
            StuckSeconds);
        Wait(TouchGuardSeconds);
    }
    CloseWhatIsOpen();
}

// A cleared mission may lie further down the list than the window shows, so the list is scrolled to it.
std::optional<Vec2> Soak::ScrollToReport() {
    for (int scroll = 0; scroll < MostScrollsToReport; ++scroll) {
        if (const auto button = ReachOf("報告する").point) return button;
        if (FindAll("報告する").empty()) return std::nullopt;
        const Vec2 size = Service<Screen>().Size();
        Drag(size * Vec2(0.5f, 0.75f), size * Vec2(0.5f, 0.4f), FramesOfAScroll);
        Wait(TouchGuardSeconds);
    }
    return std::nullopt;
}

// What a restless player does between two throws.
void Soak::DoSomethingElse() {
    constexpr const char* Buttons[] = {"missions", "items", "roll", "toDeco"};
    const char* button = Buttons[m_Random() % std::size(Buttons)];
    switch (m_Random() % 5) {
    case 0: TapIfInReach(button, 1); break;
    case 1: TapIfInReach(button, 2); break;
    case 2: TapSomewhere(); break;
    case 3: UseAnItem(); break;
    default: PressKey(Key::Back); break;
    }
    Wait(1);
    CloseWhatIsOpen();
}

void Soak::TapSomewhere() {
    std::uniform_real_distribution<float> share(0, 1);
    const float x = share(m_Random);
    const float y = share(m_Random);
    const Vec2 point = Service<Screen>().Size() * Vec2(x, y);
    TapAt(point);
}

// The back key closes windows; a question about quitting is declined, and the invitation to review the game is
// accepted by a player who is after its reward, wherever it finds him.
void Soak::CloseWhatIsOpen() {
    WaitUntil(
        "the windows to close",
        [this] {
            if (const auto decline = ReachOf("cancel").point) {
                TapAt(*decline);
            } else if (IsPursuing(Pursuit::Review) && m_Play.IsAskingForAReview()) {
                TapIfInReach("yes", 1);
            } else if (ReadyDialog() != MenuDialogId::None) {
                PressKey(Key::Back);
                Wait(0.7f);
            }
            return ReadyDialog() == MenuDialogId::None && !FindAll("cancel").size();
        },
        StuckSeconds);
}

void Soak::Restart() {
    FinishStalledCalls();
    if (m_Options.faults > 0 && Chance(DamageChance)) DamageAFile();
    Launch();
    PlanNextStop();
}

// The calls that the stopped client left stalled are run to their end before the next start, so that they change
// the account at the same moment in every run of a seed.
void Soak::FinishStalledCalls() {
    constexpr auto Patience = std::chrono::seconds(10);
    const size_t expected = Server().Requests().size() + Server().StalledCount();
    Server().ReleaseStalled();
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (Server().Requests().size() < expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// With faults, the client is also stopped at a frame drawn at random, on average every few turns.
void Soak::PlanNextStop() {
    if (m_Options.faults <= 0) return;
    const auto mostFrames = static_cast<int>(2 * FramesPerTurn / m_Options.faults);
    m_FramesUntilStop = std::uniform_int_distribution<int>(1, mostFrames)(m_Random);
}

// A stop at the wrong moment can leave a damaged pack or settings file behind: the settings as often as all the
// packs together, since they name the account.
void Soak::DamageAFile() {
    const std::filesystem::path client = m_Folder / "client";
    std::vector<std::filesystem::path> files;
    // A save that still finishes in the background may rename its temporary file away while the folder is read.
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(client, error)) {
        const bool isFile = entry.is_regular_file(error) && !error;
        if (isFile && entry.file_size(error) > 0 && !error) files.push_back(entry.path());
    }
    const std::filesystem::path settings = client / "settings.json";
    const bool isSettings = std::filesystem::exists(settings) && Chance(0.5);
    if (!isSettings && files.empty()) return;
    const auto& file = isSettings ? settings : files[m_Random() % files.size()];
    const auto size = std::filesystem::file_size(file, error);
    if (!error) std::filesystem::resize_file(file, size / 2, error);
}

void Soak::StrikeWithFaults() {
    ::StrikeWithFaults(Server(), m_Options.faults);
    StartTheDamageOnceHeld();
}

// A damaged call is damaged from a new start on, so that the login's own calls take their damage too. It begins once
// the account holds what a damaged answer could cost it, as a player does who has played a while under a festival.
void Soak::StartTheDamageOnceHeld() {
    if (m_Options.damagedPath.empty() || m_Report.heldAtDamage) return;
    NoteHeldAtTheDamage();
    const bool isHeld = m_Report.heldAtDamage->pooledEventMissions > 0 && m_Report.heldAtDamage->decorations > 0;
    if (!isHeld && m_Report.turns < MostTurnsBeforeTheDamage) {
        m_Report.heldAtDamage.reset();
        return;
    }
    PrepareForThePursuit();
    StartTheDamage();
    Launch();
}

void Soak::StartTheDamage() {
    if (IsAboutFriends(m_Pursuit)) MakeFriends();
    Server().AddFault({.path = m_Options.damagedPath,
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = m_Options.damage,
                       .field = m_Options.damagedField,
                       .holdsNextCall = true});
    m_IsDamaging = true;
    m_TurnOfDamagedLogin = m_Report.turns;
}

void Soak::NoteHeldAtTheDamage() {
    Server().EditAccount(m_Uiid, [this](server::Player& player) {
        m_KeptAtTheDamage = KeepingsOf(player);
        m_Report.heldAtDamage = SoakReport::Held{.pooledEventMissions = PooledEventMissionCount(player),
                                                 .decorations = static_cast<int>(m_KeptAtTheDamage.decorations.size())};
    });
}

// Past the turns asked for, the turns that go on for the damage to reach every field each start again, since many
// calls are made only at the login.
void Soak::LoginAgainUnderTheDamage() {
    const bool isLengthened = m_Report.turns >= m_Options.turns;
    const bool isDue = m_Report.turns % TurnsBetweenDamagedLogins == 0 || isLengthened;
    if (!m_IsDamaging || !isDue || m_Report.turns == m_TurnOfDamagedLogin) return;
    m_TurnOfDamagedLogin = m_Report.turns;
    Launch();
}

// Whatever the damaged answers made the client believe, nothing that the player holds is lost: a start with the
// server's answers whole shows every holding as the server keeps it.
void Soak::LoginAfterTheDamage() {
    try {
        m_IsDamaging = false;
        FinishStalledCalls();
        StartAfterTheDamage();
        WaitForTurn();
        CheckHoldings("a login after the damage");
    } catch (const RigError& error) {
        NoteStuck(error);
    }
    CheckNothingLost();
}

// A player whose every registration failed under the damage makes his account now, as he would on trying again:
// without one the title only asks for his name, which leaves nothing to compare.
void Soak::StartAfterTheDamage() {
    if (!m_Uiid.empty()) return Launch();
    Register();
    FinishTutorial();
}

void Soak::CheckNothingLost() {
    NoteCalledPaths();
    std::vector<std::string> lost;
    Server().EditAccount(
        m_Uiid, [this, &lost](server::Player& player) { lost = LostSince(m_KeptAtTheDamage, player, m_GivenUp); });
    for (std::string& line : lost) {
        m_Report.lost.push_back(std::move(line));
    }
}

void Soak::CheckHoldings(std::string_view moment) {
    if (!BoardPlay::IsTurnIn(State::WaitDice)) return;
    std::vector<std::string> differences;
    std::vector<std::string> above;
    Server().EditAccount(m_Uiid, [this, &differences, &above](server::Player& player) {
        differences = DifferencesFromServer(player);
        if (m_IsDamaging) above = ShownAboveServer(player);
    });
    auto& found = m_IsDamaging ? m_Report.differencesUnderDamage : m_Report.mismatches;
    for (const std::string& difference : differences) {
        found.push_back(fmt::format("turn {}, after {}: {}", m_Report.turns, moment, difference));
    }
    if (!above.empty()) {
        m_Report.shownAboveServer.push_back(
            fmt::format("turn {}, after {}: {}", m_Report.turns, moment, fmt::join(above, "; ")));
    }
}

void Soak::NoteCalledPaths() {
    for (const auto& request : Server().Requests()) {
        if (!request.path.starts_with('/')) m_Report.pathsCalled.insert(request.path);
        if (request.path == m_Options.damagedPath) m_IsDamagedCallMade = true;
        m_GivenUp.Note(request);
    }
    for (const std::string& place : Server().TakeDamagedPlaces()) {
        fmt::print(stderr, "turn {}: damaged {}\n", m_TurnUnderWay, place);
    }
    m_ForgottenTurnEnds += static_cast<int>(Server().Requests("board/turnend").size());
    Server().ForgetRequests();
}

void Soak::NoteStuck(const RigError& error) {
    std::string note = fmt::format("turn {}: {}", m_Report.turns, error.what());
    if (IsOnBoard()) note += fmt::format("; the top task waits in {}", BoardScene().Tasks().WaitingIn());
    fmt::print(stderr, "stuck: {}\n", note);
    if (MenuDialogManager::isExist()) {
        std::vector<std::string> dialogs;
        for (const MenuDialogId id : MenuDialogManager::Instance()->OpenDialogIds()) {
            dialogs.push_back(EnumName(id));
        }
        fmt::print(stderr, "  the dialogs, bottom first: {}\n", fmt::join(dialogs, ", "));
    }
    if (IsOnBoard())
        fmt::print(stderr, "  the tasks, bottom first: {}\n", fmt::join(BoardScene().Tasks().Waits(), ", "));
    if (NetworkManager::isExist()) {
        m_IsEchoingLog = true;
        NetworkManager::Instance()->NetworkObjectsDumping();
        m_IsEchoingLog = false;
    }
    if (!m_Options.shots.empty() && m_StuckShots < MaxStuckShots) {
        std::filesystem::create_directories(m_Options.shots);
        Host().SaveScreenshot(m_Options.shots / fmt::format("stuck-{}.png", ++m_StuckShots));
    }
    if (m_IsNoticedSinceStuck) ++m_Report.stuckAtErrorNotice;
    m_IsNoticedSinceStuck = false;
    m_Report.stuck.push_back(std::move(note));
}

// Counted on the server, which the client follows, since the client may be between two runs.
int Soak::RegionsOpen() {
    int level = 0;
    Server().EditAccount(m_Uiid, [&level](server::Player& player) { level = player.State<server::Board>().areaLevel; });
    return std::min(level + 1, static_cast<int>(AreaDefs::Region::Kyusyu));
}

int Soak::TurnEndCount() {
    return m_ForgottenTurnEnds + static_cast<int>(Server().Requests("board/turnend").size());
}

bool Soak::Chance(double probability) {
    return std::uniform_real_distribution<double>(0, 1)(m_Random) < probability;
}
