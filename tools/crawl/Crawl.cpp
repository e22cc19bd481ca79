#include "tools/crawl/Crawl.h"

#include "board/scene/map/GridPanel.h"
#include "data/user/UserProfileData.h"
#include "engine/io/SettingsStore.h"
#include "engine/util/Clock.h"
#include "net/NetworkManager.h"
#include "server/player/Holdings.h"
#include "server/player/Moves.h"
#include "tools/crawl/ActionTraits.h"
#include "tools/crawl/CrawlLimits.h"
#include "tools/crawl/RaceWalks.h"
#include "tools/crawl/Windows.h"
#include "tools/rig/Pace.h"
#include "ui/screens/MenuDialogManager.h"

#include <chrono>
#include <fmt/format.h>

namespace {

using Kind = Action::Kind;

/// The actions of one walk from the board before it heads back, so that every state of a walk reaches the board
/// within the allowed actions as long as the way back takes no more than the rest.
constexpr int MostActionsOut = 24;
/// One walk from the board in so many begins with a turn.
constexpr int WalksPerTurn = 4;
/// The actions without any new one after which the crawl is over.
constexpr int MostWandering = 400;
constexpr float LongPressSeconds = 1;
/// Game seconds that an action's consequences may take: calls, transitions and animations.
constexpr float SettlePatience = 20;
constexpr float StartPatience = 180;
/// When the wallet falls below these, the stand-in fills it again.
constexpr int LowCoins = 20000;
constexpr int LowApples = 200;
constexpr int LowGems = 2000;
constexpr server::Wallet FullWallet = {.coins = 500000, .apples = 5000, .gems = 50000};

/// A player in a race heads for its city.
std::optional<Action> WalkTowardsARace(const std::vector<Action>& walks) {
    std::vector<App::Vector2i> cells;
    std::ranges::transform(walks, std::back_inserter(cells), [](const Action& walk) { return CellOf(walk.target); });
    const std::optional<App::Vector2i> towards = TowardsARace(cells);
    if (!towards) return std::nullopt;
    return *std::ranges::find(walks, CellText(*towards), &Action::target);
}

} // namespace

Crawl::Crawl(std::filesystem::path content, std::filesystem::path folder, CrawlOptions options)
    : Rig(std::move(content), folder, options.seed), m_Options(options), m_Folder(std::move(folder)),
      m_Random(options.seed) {
    SetLogSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Fault) m_NewFaults.emplace_back(line);
        if (m_IsLogging) fmt::print(stderr, "  {}\n", line);
    });
}

CrawlReport Crawl::Run() {
    const auto start = std::chrono::steady_clock::now();
    try {
        Register();
        CrawlTutorial();
    } catch (const RigError& error) {
        NoteStuck(error);
    }
    // What the crawl did inside the tutorial may have left it unable to go on, so the rest is crawled on a new
    // account that has played the tutorial through.
    try {
        StopHost();
        std::filesystem::remove_all(m_Folder / "client");
        Register();
        FinishTutorial();
    } catch (const RigError& error) {
        NoteStuck(error);
    }
    StrikeWithFaults(Server(), m_Options.faults);
    Restart();
    bool isLeftToTry = true;
    while (m_Report.actions < m_Options.actions) {
        if (!isLeftToTry || IsNextPreparationDue()) {
            const bool isPrepared = PrepareNext();
            if (!isPrepared && !isLeftToTry) break;
            isLeftToTry = true;
        }
        try {
            isLeftToTry = Explore();
            ReturnToBoard();
        } catch (const RigError& error) {
            NoteStuck(error);
            Restart();
        } catch (const EmptyRefError&) {
            // The board went away between two frames, as after an error that leads to the title; the next walk
            // heads back to it.
        }
    }
    Server().ClearFaults();
    CheckForFaults();
    m_Report.appliedTwice = Server().AppliedTwice();
    m_Report.states = static_cast<int>(m_Tried.size());
    m_Report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return m_Report;
}

// A window that the next tap closes may be open for less than the frames between two looks.
void Crawl::OnOpened(Object& /*window*/) {
    m_Report.windowsReached.merge(WindowsOpen());
}

void Crawl::OnStepped() {
    m_StallRelease.AfterFrame(Server(), HeadlessHost::FrameSeconds);
    if (Time::FrameCount() % FramesBetweenLooks != 0) return;
    const std::string scene = World::Current().SceneName();
    if (std::exchange(m_LastScene, scene) != scene) m_Report.windowsKnown.merge(KnownWindows());
    m_Report.windowsReached.merge(WindowsOpen());
}

void Crawl::Register() {
    m_Play.RegisterNewPlayer();
    WaitUntil("the board", IsOnBoard, StartPatience);
    m_Uiid = Service<SettingsStore>().GetString("uiid");
    if (m_IsTracing) fmt::print(stderr, "  the account {}\n", m_Uiid);
}

// Where no way is known to an action not yet tried, it wanders, as the windows may show other controls another time.
// It ends once it has wandered for a while without finding one.
bool Crawl::Explore() {
    // A question that the walk before ended on the way back into is headed for from the board, before a turn.
    if (IsAtBoard() && !m_Question.empty()) m_Goal = std::exchange(m_Question, {});
    if (IsAtBoard() && m_Goal.empty() && ++m_WalksFromBoard % WalksPerTurn == 0) PlayTurn();
    for (int taken = 0; taken < MostActionsOut && m_Report.actions < m_Options.actions; ++taken) {
        const std::string state = StateKey();
        const std::vector<Action> actions = ActionsHere();
        // An action new to every window comes first, then the way to a state with such actions left, then an
        // action that was taken in other windows, such as the yes of a purchase, before the way to one elsewhere.
        std::optional<Action> next = TowardsFieldsForCodesShown(state, actions);
        // A goal is kept to the end of its way, once it is chosen; but what no window has shown before is taken on
        // the way, as the items of a tab that the way passes through, which nothing else would bring it back to.
        if (!next && state == m_Goal) {
            m_Goal.clear();
            m_Question.clear();
            next = Untried(state, actions, Novelty::NewHere);
        } else if (!next && !m_Goal.empty()) {
            const std::string goal = m_Goal;
            // On the way back into a question nothing else is taken: a form on the way, filled in otherwise than the
            // way says, would lead elsewhere.
            const auto reopened = m_Reopenings.find(goal);
            const bool isIntoQuestion = reopened != m_Reopenings.end() && reopened->second > 0;
            if (!isIntoQuestion) next = Untried(state, actions, Novelty::NewAnywhere);
            if (!next) next = TowardsGoal(state, goal);
        }
        if (!next) next = Untried(state, actions, Novelty::NewAnywhere);
        if (!next) next = OnErrand(state, actions);
        if (!next) next = TowardsUntriedState(state, actions);
        if (!next) next = Untried(state, actions, Novelty::NewHere);
        if (!next) next = TowardsUntried(actions);
        if (next) m_WanderedFor = 0;
        if (!next) {
            if (++m_WanderedFor > MostWandering) return !IsAtBoard();
            next = actions[m_Random() % actions.size()];
        }
        Perform(*next);
        if (IsAtBoard()) break;
    }
    return true;
}

// A player mostly throws the dice and walks, and the panels' events are met only so: some walks from the board begin
// with a turn, to a lit panel of the kind stepped on least, or in a race towards its city.
void Crawl::PlayTurn() {
    const std::vector<Action> actions = ActionsHere();
    const auto roll = std::ranges::find_if(
        actions, [](const Action& action) { return action.kind == Kind::Tap && LastPart(action.target) == Roll; });
    if (roll == actions.end() || MyProfile().NumMove() == 0) return;
    Perform(*roll);
    const auto walks = [this] {
        std::vector<Action> found;
        std::ranges::copy_if(ActionsHere(), std::back_inserter(found),
                             [](const Action& action) { return action.kind == Kind::Walk; });
        return found;
    };
    std::vector<Action> lit = walks();
    for (int frame = 0; lit.empty() && frame < FramesOf(SettlePatience); frame += FramesBetweenLooks) {
        Rig::Step(FramesBetweenLooks);
        lit = walks();
    }
    if (lit.empty()) return;
    const auto walked = [this](const Action& walk) { return m_WalksToKind[PanelKindAt(walk.target)]; };
    const Action walk = WalkTowardsARace(lit).value_or(*std::ranges::min_element(lit, {}, walked));
    ++m_WalksToKind[PanelKindAt(walk.target)];
    Perform(walk);
}

void Crawl::Restart() {
    Server().ReleaseStalled();
    const int mangledAsRealBefore = Server().MangledAsRealCount();
    Launch();
    try {
        WaitUntil(
            "the board after a start",
            [this] {
                if (IsAtBoard()) return true;
                if (Time::FrameCount() % FramesBetweenAnswers != 0) return false;
                if (IsOnBoard() && IsTutorialRunning()) {
                    LeadTheTutorialOn();
                    return false;
                }
                if (IsOnBoard() && !IsTalking()) {
                    m_Play.AnswerWhateverIsAsked();
                } else if (ReadyDialog() != MenuDialogId::None || IsTalking()) {
                    PressKey(Key::Back);
                }
                for (const char* answer : {"start", "ok", "yes", "close"}) {
                    if (const auto point = ReachOf(answer).point) {
                        TapAt(*point);
                        break;
                    }
                }
                return false;
            },
            StartPatience);
    } catch (const RigError& error) {
        NoteStuck(error);
        return;
    }
    m_Way.clear();
    m_BoardStates.insert(StateKey());
    CheckHoldingsAfterLogin(mangledAsRealBefore);
    CheckForFaults();
}

void Crawl::Perform(const Action& action) {
    const std::string windows = WindowsKey();
    const std::string state = StateKey();
    m_StateBefore = state;
    if (m_IsTracing) fmt::print(stderr, "{}: {}\n", state, action.Key());
    const bool wasNew = m_Tried[state].insert(action.Key()).second;
    m_TakenAnywhere.insert(Likeness(action, FieldsHoldingCodes()));
    if (action.kind == Kind::Tap || action.kind == Kind::LongPress || action.kind == Kind::Type) {
        m_Report.controlsTapped.insert(action.target);
    }
    ++m_Report.actions;
    Do(action);
    m_Way.push_back(action);
    // A player who has quit starts the game again.
    m_HasQuit = Host().IsQuitting();
    if (m_HasQuit) {
        Shoot("quit");
        return Restart();
    }
    Settle();
    NoteCodesShown();
    const std::string next = StateKey();
    NoteWayIntoAStuckScreen(windows, state, action);
    m_Leads[windows][action.Key()] = WindowsKey();
    m_Steps[state].insert_or_assign(action.Key(), Transition{.action = action, .next = next});
    m_EverLed[windows][action.Key()].insert(next);
    ReopenUnanswered(windows, state, action, wasNew);
    CheckForFaults();
}

void Crawl::Do(const Action& action) {
    switch (action.kind) {
    case Kind::Tap: return TapAt(action.point, TapSeconds);
    case Kind::LongPress: return TapAt(action.point, LongPressSeconds);
    case Kind::Back: return PressKey(Key::Back);
    case Kind::Type:
        // What the field held is replaced, so that it holds what was typed.
        TapAt(action.point);
        Wait(TouchGuardSeconds);
        PressKey(Key::SelectAll);
        Type(action.text);
        return PressKey(Key::Enter);
    case Kind::Finger: m_Play.TapWhatTheTutorialShows(); return;
    case Kind::TapAnywhere: return TapAt(action.point, TapSeconds);
    case Kind::Drag:
    case Kind::DragCursor:
    case Kind::DragBoard: return Drag(action.point, action.point + action.by);
    case Kind::Walk:
        for (const GridPanel* panel : m_Play.LitPanels()) {
            if (CellText(panel->Cell()) == action.target) return m_Play.WalkTo(*panel);
        }
        return;
    case Kind::TouchMap: return m_Play.TouchMap(CellOf(action.target), TapSeconds);
    case Kind::HoldMap: return m_Play.TouchMap(CellOf(action.target), LongPressSeconds);
    }
}

void Crawl::Settle() {
    Wait(TouchGuardSeconds);
    const auto isSettled = [this] {
        const auto& dialogs = MenuDialogManager::Instance();
        const bool isDialogSettled =
            !dialogs || (!dialogs->IsOpenPending() && (!dialogs->IsOpen() || ReadyDialog() != MenuDialogId::None));
        const bool isCalling = NetworkManager::isExist() && NetworkManager::Instance()->IsBusy();
        return IsUncovered() && isDialogSettled && !isCalling;
    };
    for (int frame = 0; frame < FramesOf(SettlePatience); ++frame) {
        if (frame % FramesBetweenLooks == 0 && isSettled() && (IsAtBoard() || IsAnythingToTap())) return;
        Step();
    }
    CheckForNothingToTap();
}

// No shop is closed for want of money: the stand-in fills the wallet, and a new start reads it.
void Crawl::TopUpWhenLow() {
    const UserProfileData& profile = MyProfile();
    if (profile.m_Coin >= LowCoins && profile.m_Apple >= LowApples && profile.m_Gem >= LowGems) return;
    if (m_IsTracing)
        fmt::print(stderr, "  the wallet is filled: {} {} {}\n", profile.m_Coin, profile.m_Apple, profile.m_Gem);
    Server().EditAccount(m_Uiid, [](server::Player& player) {
        server::Wallet& wallet = player.State<server::Wallet>();
        wallet.coins = std::max(wallet.coins, FullWallet.coins);
        wallet.apples = std::max(wallet.apples, FullWallet.apples);
        wallet.gems = std::max(wallet.gems, FullWallet.gems);
    });
    Restart();
}

bool Crawl::IsNextPreparationDue() const {
    const size_t stages = m_Preparations.size() + 1;
    const size_t share = static_cast<size_t>(m_Options.actions) * (m_Prepared + 1) / stages;
    return m_Prepared < m_Preparations.size() && static_cast<size_t>(m_Report.actions) >= share;
}

bool Crawl::PrepareNext() {
    if (m_Prepared >= m_Preparations.size()) return false;
    if (m_Prepared > 0) {
        const Preparation& last = m_Preparations[m_Prepared - 1];
        if (last.undo) last.undo(Server(), m_Uiid);
    }
    const Preparation& next = m_Preparations[m_Prepared++];
    if (m_IsTracing) fmt::print(stderr, "  prepared: {}\n", next.name);
    if (next.away) SkipTime(TimeSpan::FromSeconds(static_cast<double>(next.away(Server()))));
    next.apply(Server(), m_Uiid);
    BeginErrand(next.shownIn);
    m_Report.preparations.push_back(next.name);
    Restart();
    return true;
}

// A player without moves comes back later.
void Crawl::RefillMovesByWaiting() {
    const UserProfileData& profile = MyProfile();
    if (profile.NumMove() > 0) return;
    SkipTime(TimeSpan::FromSeconds(static_cast<double>(server::Moves::RefillTime) * profile.m_MaxMove + 1));
    Wait(1);
}
