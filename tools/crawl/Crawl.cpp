#include "tools/crawl/Crawl.h"

#include "app/tutorial/TutorialManager.h"
#include "board/scene/GameSceneController.h"
#include "board/scene/map/GridPanel.h"
#include "board/scene/map/GridPanelButton.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "data/user/UserProfileData.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/HitTest.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Clock.h"
#include "net/NetworkManager.h"
#include "server/player/Holdings.h"
#include "server/player/Moves.h"
#include "tools/crawl/RaceWalks.h"
#include "tools/crawl/Windows.h"
#include "tools/rig/Controls.h"
#include "tools/rig/HoldingsCheck.h"
#include "tools/rig/MapPlaces.h"
#include "tools/rig/Pace.h"
#include "ui/hud/TalkCharacterManager.h"
#include "ui/screens/MenuDialogManager.h"

#include <chrono>
#include <deque>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace {

using State = GameSugorokuPartController::State;
using Kind = Action::Kind;

/// The taps and back keys within which the board must be reached again from any state.
constexpr int MostActionsBack = 30;
/// The actions of one walk from the board before it heads back, so that every state of a walk reaches the board
/// within the allowed actions as long as the way back takes no more than the rest.
constexpr int MostActionsOut = 24;
/// One walk from the board in so many begins with a turn.
constexpr int WalksPerTurn = 4;
/// The actions without any new one after which the crawl is over.
constexpr int MostWandering = 400;
/// A question offers its buttons, its close button and the back key.
constexpr int MostActionsOfAQuestion = 5;
constexpr float LongPressSeconds = 1;
/// Game seconds that an action's consequences may take: calls, transitions and animations.
constexpr float SettlePatience = 20;
constexpr int FramesBetweenLooks = 10;
/// Game seconds beyond the settling after which a screen with nothing to tap counts as stalled.
constexpr float StallPatience = 40;
constexpr float StartPatience = 180;
constexpr std::string_view TalkControls = "TalkCharacterManager/";
constexpr std::string_view QuitQuestion = "MenuSysManager/question/";
constexpr auto Roll = "roll";
/// What a player taps to leave a window, by the name of the control or the words on it.
constexpr std::string_view ExitWords[] = {"close", "CloseButton", "cancel", "no",      "いいえ", "とじる", "もどる",
                                          "back",  "ok",          "OK",     "toBoard", "つぎへ", "start"};
/// A drag of the placement cursor goes a cell or two along each way of the screen.
constexpr Vec2 CursorDrags[] = {{150, 0}, {-150, 0}, {0, 150}, {0, -150}};
constexpr Vec2 BoardDrag{-300, 0};
/// When the wallet falls below these, the stand-in fills it again.
constexpr int LowCoins = 20000;
constexpr int LowApples = 200;
constexpr int LowGems = 2000;
constexpr server::Wallet FullWallet = {.coins = 500000, .apples = 5000, .gems = 50000};

int FramesOf(float seconds) {
    return RoundToInt(seconds / HeadlessHost::FrameSeconds);
}

std::string LastPart(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string CellText(App::Vector2i cell) {
    return fmt::format("{}, {}", cell.x, cell.y);
}

App::Vector2i CellOf(const std::string& text) {
    App::Vector2i cell;
    std::sscanf(text.c_str(), "%d, %d", &cell.x, &cell.y);
    return cell;
}

/// The kind of the panel, as it shows: a lucky or a red one, a station, or one whose event is used up.
std::string PanelKindAt(const std::string& cell) {
    const GridPanel* panel = PanelAt(CellOf(cell));
    return panel && panel->childButton ? EnumName(panel->childButton->gridType()) : "";
}

/// A player in a race heads for its city.
std::optional<Action> WalkTowardsARace(const std::vector<Action>& walks) {
    std::vector<App::Vector2i> cells;
    std::ranges::transform(walks, std::back_inserter(cells), [](const Action& walk) { return CellOf(walk.target); });
    const std::optional<App::Vector2i> towards = TowardsARace(cells);
    if (!towards) return std::nullopt;
    return *std::ranges::find(walks, CellText(*towards), &Action::target);
}

/// What an action does in every window that shows the control: the end of the control's path, such as "apples/add"
/// for the button that adds apples in every window with a wallet. A walk does what every walk to a panel of its kind
/// does, and a drag of a list what every drag of it does that starts from the same controls in view. A tap, or a code
/// typed, does something else where the fields hold other shown codes, as the decide button of a form that has been
/// filled in: `fieldsHold` says which they hold.
std::string Likeness(const Action& action, const std::string& fieldsHold) {
    if (action.kind == Action::Kind::Walk) return "walk to a panel " + PanelKindAt(action.target);
    const std::string& path = action.target;
    const size_t last = path.rfind('/');
    const size_t before = last == std::string::npos || last == 0 ? std::string::npos : path.rfind('/', last - 1);
    Action alike = action;
    alike.target = before == std::string::npos ? path : path.substr(before + 1);
    if (!action.shown.empty()) return alike.Key() + " showing " + action.shown;
    const bool dependsOnFields = action.kind == Kind::Tap || action.shownCode > 0;
    if (!dependsOnFields || fieldsHold.empty()) return alike.Key();
    return alike.Key() + " where\n" + fieldsHold;
}

/// The ends of the paths of the controls in reach inside a list, as "item100021 item100022".
std::string ShownInside(const std::string& list, const std::vector<TappableControl>& controls) {
    std::string shown;
    for (const TappableControl& control : controls) {
        if (!control.path.starts_with(list + "/")) continue;
        shown += (shown.empty() ? "" : " ") + LastPart(control.path);
    }
    return shown;
}

bool IsExit(const TappableControl& control) {
    return std::ranges::any_of(ExitWords, [&control](std::string_view word) {
        return LastPart(control.path) == word || control.label == word;
    });
}

/// A tap on a button that does not leave its window, such as a yes, by the end of its path.
bool IsGoOn(const Action& action) {
    return action.kind == Kind::Tap && !IsExit({.path = action.target});
}

/// A drag moves a list or the view, or the placement cursor, but it answers nothing that waits for a tap.
bool IsDrag(const Action& action) {
    return action.kind == Kind::Drag || action.kind == Kind::DragCursor || action.kind == Kind::DragBoard;
}

/// The stack of windows, without the turn's state and the like that follow it.
std::string StackOf(const std::string& windows) {
    return windows.substr(0, windows.find(" ("));
}

/// Whether the windows are those of `stack` or some of those under them.
bool IsWithin(const std::string& windows, const std::string& stack) {
    const std::string within = StackOf(windows);
    return within == stack || stack.starts_with(within + " > ");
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

// Inside the tutorial the crawler tries what can be tapped, and after each action the tutorial must still lead on.
void Crawl::CrawlTutorial() {
    m_IsInTutorial = true;
    m_Way.clear();
    for (int action = 0; action < m_Options.tutorialActions && IsTutorialRunning(); ++action) {
        Settle();
        const std::string state = StateKey();
        const std::optional<Action> next = Untried(state, ActionsHere(), Novelty::NewHere);
        if (!next) {
            m_Play.TapWhatTheTutorialShows();
            continue;
        }
        Perform(*next);
        if (!TutorialGoesOn()) {
            CrawlReport::Note(m_Report.deadEnds, FindingHere("the tutorial stops at " + WindowsKey()));
            break;
        }
    }
    m_IsInTutorial = false;
}

// Its finger, or a tap anywhere for a talk, moves it on, once what the last action opened is answered.
bool Crawl::TutorialGoesOn() {
    const std::string before = StateKey();
    for (int tap = 0; tap < MostActionsBack; ++tap) {
        Settle();
        if (!IsTutorialRunning() || StateKey() != before) return true;
        LeadTheTutorialOn();
    }
    return false;
}

// A button that leaves answers what the crawl opened; but the tutorial may hold such a button back, as it does the
// layout menu's, so every other time the finger is followed whatever is in reach.
void Crawl::LeadTheTutorialOn() {
    if (++m_TutorialLeads % 2 == 0) {
        m_Play.TapWhatTheTutorialShows();
        return;
    }
    for (const TappableControl& control : ControlsInReach()) {
        if (IsExit(control)) return TapAt(control.point);
    }
    m_Play.TapWhatTheTutorialShows();
}

void Crawl::FinishTutorial() {
    WaitUntil(
        "the end of the tutorial",
        [this] {
            if (!IsTutorialRunning()) return true;
            if (Time::FrameCount() % FramesBetweenAnswers == 0) LeadTheTutorialOn();
            return false;
        },
        TutorialPatience);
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
            if (!next) next = TowardsState(state, [&goal](const std::string& at) { return at == goal; });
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

// What a player tries: a lit panel, the back key, a button that leaves, a tap anywhere, and then any control, each
// again once the others have been tried. A state from which that does not reach the board within the allowed actions
// is a dead end; the client is then started again.
void Crawl::ReturnToBoard() {
    std::map<std::string, int> tries;
    std::string state;
    std::string windows;
    for (int taken = 0; taken < MostActionsBack; ++taken) {
        Settle();
        if (IsAtBoard()) {
            m_BoardStates.insert(StateKey());
            m_Way.clear();
            if (m_Options.faults == 0) CheckHoldings("a walk");
            TopUpWhenLow();
            RefillMovesByWaiting();
            return;
        }
        state = StateKey();
        windows = WindowsKey();
        // What is left here is known, as it is where a walk goes, though the way back tries none of it.
        NoteUntried(state, ActionsHere());
        const Action back = WayBack(state, tries);
        ++tries[state + " " + back.Key()];
        Perform(back);
        // Quitting is no way back: the client starts again without the board having been reached.
        if (m_HasQuit) break;
    }
    Finding deadEnd = m_WayIn ? FindingOfWayIn() : FindingAt(windows, state);
    fmt::print(stderr, "dead end: {}\n", deadEnd.what);
    if (!m_HasQuit) {
        Shoot("dead-end");
        Restart();
    }
    CrawlReport::Note(m_Report.deadEnds, std::move(deadEnd));
}

Action Crawl::WayBack(const std::string& state, const std::map<std::string, int>& tries) const {
    const std::vector<TappableControl> controls = ControlsInReach();
    // A talk takes as many taps as it has lines.
    for (const TappableControl& control : controls) {
        if (IsTalking() && control.path.starts_with(TalkControls)) {
            return {.kind = Kind::Tap, .target = control.path, .point = control.point};
        }
    }
    const std::vector<Action> actions = ActionsHere();
    std::vector<Action> choices;
    std::ranges::copy_if(actions, std::back_inserter(choices),
                         [](const Action& action) { return action.kind == Kind::Walk; });
    choices.push_back({.kind = Kind::Back});
    for (const TappableControl& control : controls) {
        if (IsExit(control)) choices.push_back({.kind = Kind::Tap, .target = control.path, .point = control.point});
    }
    choices.push_back({.kind = Kind::TapAnywhere, .point = ScreenMiddle()});
    std::ranges::copy_if(actions, std::back_inserter(choices),
                         [](const Action& action) { return action.kind == Kind::Tap; });
    const auto triesOf = [&](const Action& action) {
        const auto found = tries.find(state + " " + action.Key());
        return found == tries.end() ? 0 : found->second;
    };
    return *std::ranges::min_element(choices, {}, triesOf);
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

// The controls in reach, the back key, a long press where one is heard, each text in each field, and the lit panels.
std::vector<Action> Crawl::ActionsHere() const {
    std::vector<Action> actions;
    const std::vector<TappableControl> controls = ControlsInReach();
    for (const TappableControl& control : controls) {
        // Quitting explores nothing, and would hide a state from which the board cannot be reached.
        if (control.path.starts_with(QuitQuestion) && !IsExit(control)) continue;
        actions.push_back({.kind = Kind::Tap, .target = control.path, .point = control.point});
        if (control.isLongPressable) {
            actions.push_back({.kind = Kind::LongPress, .target = control.path, .point = control.point});
        }
        if (!control.isTextField) continue;
        for (const std::string& text : TextsToType()) {
            actions.push_back({.kind = Kind::Type, .target = control.path, .text = text, .point = control.point});
        }
        for (const ShownCode& code : m_ShownCodes.Latest()) {
            // Typing what the field holds changes nothing.
            if (code.text == control.text) continue;
            actions.push_back({.kind = Kind::Type,
                               .target = control.path,
                               .text = code.text,
                               .shownCode = code.number,
                               .point = control.point});
        }
    }
    for (const DraggableControl& control : DraggablesInReach()) {
        actions.push_back({.kind = Kind::Drag,
                           .target = control.path,
                           .point = control.point,
                           .by = control.along,
                           .shown = ShownInside(control.path, controls)});
    }
    if (IsOnBoard()) AddBoardDrags(actions);
    actions.push_back({.kind = Kind::Back});
    if (IsTutorialRunning()) {
        actions.push_back({.kind = Kind::Finger});
    } else if (IsTapAnywhereHeard(controls)) {
        actions.push_back({.kind = Kind::TapAnywhere, .point = ScreenMiddle()});
    }
    const bool isChoosing = BoardPlay::IsTurnIn(State::SelectGrid) || BoardPlay::IsTurnIn(State::PlayerExtMove);
    if (IsOnBoard() && isChoosing && !BoardScene().isTouch() && IsBoardUncovered()) {
        for (const GridPanel* panel : m_Play.LitPanels()) {
            actions.push_back({.kind = Kind::Walk, .target = CellText(panel->Cell())});
        }
    }
    AddPlacesOfTheMap(actions);
    return actions;
}

// While the board waits for a roll, the stations and shops in view open at a tap or a hold; while the player
// decorates, a tap on land still to clear offers the clearing.
void Crawl::AddPlacesOfTheMap(std::vector<Action>& actions) {
    const bool isWaiting = BoardPlay::IsTurnIn(State::WaitDice) && !BoardScene().isTouch() && !IsTutorialRunning();
    if (!IsOnBoard() || !isWaiting || !IsBoardUncovered()) return;
    if (const auto land = LandToClearInView()) {
        actions.push_back({.kind = Kind::TouchMap, .target = CellText(*land)});
    }
    // A decoration on the land opens its menu while the board is being decorated.
    if (BoardPlay::IsDecorating()) {
        for (const App::Vector2i cell : PlacedDecorations()) {
            actions.push_back({.kind = Kind::TouchMap, .target = CellText(cell)});
        }
        return;
    }
    for (const App::Vector2i cell : BuildingsAround()) {
        actions.push_back({.kind = Kind::TouchMap, .target = CellText(cell)});
        actions.push_back({.kind = Kind::HoldMap, .target = CellText(cell)});
    }
}

// Where nothing lies over the board, it hears a drag: the placement cursor follows one that starts on it, and the view
// one that starts anywhere else.
void Crawl::AddBoardDrags(std::vector<Action>& actions) {
    if (const std::optional<Vec2> cursor = BoardPlay::CursorOnScreen(); cursor && IsDragOfBoardHeard(*cursor)) {
        for (const Vec2 by : CursorDrags) {
            actions.push_back({.kind = Kind::DragCursor, .point = *cursor, .by = by});
        }
    }
    if (IsDragOfBoardHeard(ScreenMiddle())) {
        actions.push_back({.kind = Kind::DragBoard, .point = ScreenMiddle(), .by = BoardDrag});
    }
}

// The ways are planned over windows, whatever controls are in reach in them: what an action that is not here now led
// to is forgotten, so that no way is planned through it.
std::optional<Action> Crawl::Untried(const std::string& state, const std::vector<Action>& actions, Novelty novelty) {
    const std::string windows = WindowsKey();
    std::erase_if(m_Leads[windows], [&actions](const auto& lead) {
        return std::ranges::none_of(actions, [&lead](const Action& action) { return action.Key() == lead.first; });
    });
    // What was never taken anywhere comes first, so that a control that a step has just made available, as a cart's
    // purchase button, is tried before the controls that every window shares; and of each, the top window's own.
    NoteUntried(state, actions);
    const std::set<std::string>& tried = m_Tried[state];
    const std::string fieldsHold = FieldsHoldingCodes();
    // A question's answer that goes on, as the yes of a purchase, comes before its close button, which is new in
    // every window of its own: a question closed is met again only by the same way, which may not hold.
    if (!m_IsInTutorial && IsQuestion(windows)) {
        std::vector<const Action*> answers;
        for (const Action& action : actions) {
            if (!tried.contains(action.Key()) && IsGoOn(action)) answers.push_back(&action);
        }
        if (!answers.empty()) return *Pick(answers, fieldsHold);
    }
    std::array<std::vector<const Action*>, 4> tiers;
    const std::string top = TopWindowPath();
    for (const Action& action : actions) {
        if (tried.contains(action.Key())) continue;
        const bool isNew = !m_TakenAnywhere.contains(Likeness(action, fieldsHold));
        const bool isOnTop = !top.empty() && action.target.starts_with(top);
        tiers[(isNew ? 0 : 2) + (isOnTop ? 0 : 1)].push_back(&action);
    }
    const size_t tiersAllowed = novelty == Novelty::NewAnywhere ? 2 : tiers.size();
    for (size_t tier = 0; tier < tiersAllowed; ++tier) {
        if (!tiers[tier].empty()) return *Pick(tiers[tier], fieldsHold);
    }
    return std::nullopt;
}

void Crawl::NoteUntried(const std::string& state, const std::vector<Action>& actions) {
    const std::string windows = WindowsKey();
    const std::set<std::string>& tried = m_Tried[state];
    const std::string fieldsHold = FieldsHoldingCodes();
    const auto isUntried = [&tried](const Action& action) { return !tried.contains(action.Key()); };
    const auto isNewAnywhere = [&](const Action& action) {
        return isUntried(action) && !m_TakenAnywhere.contains(Likeness(action, fieldsHold));
    };
    m_UntriedCount[windows] = static_cast<int>(std::ranges::count_if(actions, isUntried));
    m_ActionCounts[windows] = static_cast<int>(actions.size());
    m_UntriedGoOns[windows] = static_cast<int>(
        std::ranges::count_if(actions, [&](const Action& action) { return isUntried(action) && IsGoOn(action); }));
    m_UntriedInState[state] = static_cast<int>(std::ranges::count_if(actions, isNewAnywhere));
    if (std::ranges::any_of(actions, [](const Action& action) { return action.kind == Kind::Type; })) {
        m_StatesWithFields.insert(state);
    }
}

bool Crawl::IsQuestion(const std::string& windows) const {
    const auto actions = m_ActionCounts.find(windows);
    return actions != m_ActionCounts.end() && actions->second <= MostActionsOfAQuestion;
}

// A player fills a form in before pressing its buttons: a shown code typed into a field that holds none comes first,
// into a field of the group that the code was shown in before the others (the display id's field for the display id,
// as both stand beside the same caption), then, once the fields hold shown codes, a tap on a button that does not
// leave, such as the one that sends the form.
const Action* Crawl::Pick(const std::vector<const Action*>& actions, const std::string& fieldsHold) {
    const auto isFill = [&fieldsHold](const Action* action) {
        return action->shownCode > 0 && fieldsHold.find(action->target + " holds ") == std::string::npos;
    };
    const auto isFillBesideItsCaption = [this, &isFill](const Action* action) {
        const auto& codes = m_ShownCodes.Latest();
        const auto code = std::ranges::find(codes, action->shownCode, &ShownCode::number);
        return isFill(action) && code != codes.end() && ShownCodes::IsShownFor(*code, action->target);
    };
    const auto isSend = [&fieldsHold](const Action* action) { return !fieldsHold.empty() && IsGoOn(*action); };
    std::vector<const Action*> chosen;
    std::ranges::copy_if(actions, std::back_inserter(chosen), isFillBesideItsCaption);
    if (chosen.empty()) std::ranges::copy_if(actions, std::back_inserter(chosen), isFill);
    if (chosen.empty()) std::ranges::copy_if(actions, std::back_inserter(chosen), isSend);
    const std::vector<const Action*>& from = chosen.empty() ? actions : chosen;
    return from[m_Random() % from.size()];
}

// A breadth-first search over the windows that the actions have led to so far, from the actions here.
std::optional<Action> Crawl::TowardsUntried(const std::vector<Action>& actions) const {
    const std::string start = WindowsKey();
    std::map<std::string, const Action*> firstStep;
    std::deque<std::string> queue;
    const auto leads = m_Leads.find(start);
    if (leads == m_Leads.end()) return std::nullopt;
    for (const Action& action : actions) {
        const auto lead = leads->second.find(action.Key());
        if (lead == leads->second.end() || firstStep.contains(lead->second) || lead->second == start) continue;
        firstStep[lead->second] = &action;
        queue.push_back(lead->second);
    }
    while (!queue.empty()) {
        const std::string at = queue.front();
        queue.pop_front();
        const auto untried = m_UntriedCount.find(at);
        if (untried != m_UntriedCount.end() && untried->second > 0 && IsWorthHeadingFor(at)) {
            if (m_IsTracing) fmt::print(stderr, "  towards {} ({} untried)\n", at, untried->second);
            return *firstStep[at];
        }
        const auto further = m_Leads.find(at);
        if (further == m_Leads.end()) continue;
        for (const auto& [key, next] : further->second) {
            if (firstStep.contains(next) || next == start) continue;
            firstStep[next] = firstStep[at];
            queue.push_back(next);
        }
    }
    return std::nullopt;
}

// The same, over the states and the actions that led from one to another, which know the steps that change only what
// can be tapped, such as a cart filled before its purchase button can be pressed.
std::optional<Action> Crawl::TowardsUntriedState(const std::string& state, const std::vector<Action>& actions) {
    const auto isGoal = [this](const std::string& at) {
        const auto untried = m_UntriedInState.find(at);
        return untried != m_UntriedInState.end() && untried->second > 0 && IsWorthHeadingFor(at);
    };
    if (const std::optional<Action> way = TowardsState(state, isGoal)) return way;
    return TowardsStateFromAnyOfTheseWindows(actions, isGoal);
}

// The first step of the shortest known way to a state that `isGoal` accepts, which becomes the goal.
std::optional<Action> Crawl::TowardsState(const std::string& state,
                                          const std::function<bool(const std::string&)>& isGoal) {
    std::map<std::string, const Action*> firstStep = {{state, nullptr}};
    std::deque<std::string> queue = {state};
    while (!queue.empty()) {
        const std::string at = queue.front();
        queue.pop_front();
        if (at != state && isGoal(at)) {
            if (m_IsTracing) fmt::print(stderr, "  towards the state {}\n", at);
            m_Goal = at;
            return *firstStep[at];
        }
        const auto steps = m_Steps.find(at);
        if (steps == m_Steps.end()) continue;
        for (const auto& [key, step] : steps->second) {
            if (firstStep.contains(step.next)) continue;
            firstStep[step.next] = at == state ? &step.action : firstStep[at];
            queue.push_back(step.next);
        }
    }
    m_Goal.clear();
    return std::nullopt;
}

// A goal that the crawler has headed for often without reaching it is given up, as the ways to it do not hold.
bool Crawl::IsWorthHeadingFor(const std::string& goal) const {
    constexpr int MostHeadings = 40;
    ++m_Headings[goal];
    return m_Headings[goal] <= MostHeadings;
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
    ReopenUnanswered(windows, state, action, wasNew);
    CheckForFaults();
}

void Crawl::ReopenUnanswered(const std::string& windowsBefore, const std::string& stateBefore, const Action& action,
                             bool wasNew) {
    constexpr int MostReopenings = 2;
    const std::string stackBefore = StackOf(windowsBefore);
    const bool hasClosed = IsWithin(WindowsKey(), stackBefore) && StackOf(WindowsKey()) != stackBefore;
    if (m_IsInTutorial || !hasClosed || m_Reopenings[stateBefore] >= MostReopenings) return;
    if (!IsUnansweredQuestion(windowsBefore, action, wasNew)) return;
    ++m_Reopenings[stateBefore];
    if (m_IsTracing) fmt::print(stderr, "  back into {}\n", stateBefore);
    m_Goal = stateBefore;
    m_Question = stateBefore;
}

bool Crawl::IsUnansweredQuestion(const std::string& windows, const Action& action, bool wasNew) {
    if (!IsQuestion(windows)) return false;
    const auto untried = m_UntriedGoOns.find(windows);
    const bool isLeftUntried =
        untried != m_UntriedGoOns.end() && untried->second - (wasNew && IsGoOn(action) ? 1 : 0) > 0;
    const std::string stack = StackOf(windows);
    return isLeftUntried &&
           std::ranges::all_of(m_Leads[windows], [&stack](const auto& lead) { return IsWithin(lead.second, stack); });
}

void Crawl::NoteCodesShown() {
    const auto& dialogs = MenuDialogManager::Instance();
    const auto top = dialogs ? dialogs->GetForegroundDialog() : nullptr;
    if (!top || !m_ShownCodes.Note(top->GetObject())) return;
    if (m_IsTracing) fmt::print(stderr, "  a code not shown before\n");
    if (m_ShownCodes.ShownTogether() > 1) BeginToTypeCodesShown();
    for (const std::string& state : m_StatesWithFields) {
        m_UntriedInState[state] = std::max(m_UntriedInState[state], 1);
    }
}

std::string Crawl::FieldsHoldingCodes() const {
    return m_ShownCodes.Latest().empty() ? std::string() : m_ShownCodes.HeldBy(ControlsInReach());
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

// Nothing answers a tap while no call runs: whatever routine waits now waits for what cannot come.
void Crawl::CheckForNothingToTap() {
    const auto isWaiting = [this] {
        const bool isCalling = NetworkManager::isExist() && NetworkManager::Instance()->IsBusy();
        return isCalling || IsAtBoard() || IsAnythingToTap();
    };
    for (int frame = 0; frame < FramesOf(StallPatience); ++frame) {
        if (frame % FramesBetweenLooks == 0 && isWaiting()) return;
        Step();
    }
    std::string what = "nothing can be tapped at " + WindowsKey();
    if (IsOnBoard())
        what += fmt::format("; the board's tasks wait in {}", fmt::join(BoardScene().Tasks().Waits(), ", "));
    // What takes the taps tells a cover left up from a window still on its way.
    const Ref<Object> hit = HitTest(ScreenMiddle());
    what += fmt::format("; a tap in the middle lands on {}", hit ? hit->Path() : std::string("nothing"));
    fmt::print(stderr, "stalled: {}\n", what);
    Shoot("stalled");
    CrawlReport::Note(m_Report.stalled, FindingHere(std::move(what)));
}

// The path of the dialog on top, or empty.
std::string Crawl::TopWindowPath() {
    const auto& dialogs = MenuDialogManager::Instance();
    const auto top = dialogs ? dialogs->GetForegroundDialog() : nullptr;
    return top ? top->GetObject().Path() + "/" : std::string();
}

// Something hears a tap in the middle of the screen that no control in reach stands for: the board, or a window's
// catcher of taps whose own middle lies under a picture or a text of the window.
bool Crawl::IsTapAnywhereHeard(const std::vector<TappableControl>& controls) {
    const Ref<Object> hit = HitTest(ScreenMiddle());
    const Ref<Object> handler = hit ? TapHandlerOf(hit) : Ref<Object>();
    if (!handler) return false;
    if (const auto control = handler->Get<Control>(); control && !control->IsInteractable()) return false;
    const std::string path = handler->Path();
    return std::ranges::none_of(controls, [&path](const TappableControl& control) { return control.path == path; });
}

// The board itself, not a control over it, hears a drag that starts there.
bool Crawl::IsDragOfBoardHeard(Vec2 point) {
    const Ref<Object> hit = HitTest(point);
    return hit && !hit->Get<RectTransform>() && FindHandler<IDragHandler>(hit);
}

// Only the balloon of the steps left, or a talk, lies over the board.
bool Crawl::IsBoardUncovered() {
    const std::vector<MenuDialogId> dialogs = MenuDialogManager::Instance()->OpenDialogIds();
    return std::ranges::all_of(dialogs, [](MenuDialogId dialog) {
        return dialog == MenuDialogId::LeftStep || dialog == MenuDialogId::TalkCharacterDummy;
    });
}

// Only the back key, or the question whether to quit that it brings, can be taken, beside drags that lead nowhere.
bool Crawl::IsStuckScreen() const {
    return std::ranges::all_of(ActionsHere(), [](const Action& action) {
        return IsDrag(action) || action.kind == Kind::Back || action.target.starts_with(QuitQuestion);
    });
}

// Where a screen with nothing to tap was entered from, so that a dead end is told by the way into it.
void Crawl::NoteWayIntoAStuckScreen(const std::string& windows, const std::string& state, const Action& action) {
    if (!IsStuckScreen() || IsAtBoard()) {
        m_WayIn.reset();
    } else if (!m_WayIn) {
        m_WayIn = WayIn{.windows = windows, .state = state, .action = action, .length = m_Way.size()};
    }
}

// The way taken since the board: a window's state does not say which window opened it, and the screen with nothing to
// tap may follow only from some of them, so a shorter way to the same state might not lead there.
Finding Crawl::FindingOfWayIn() const {
    const auto end = m_Way.begin() + static_cast<std::ptrdiff_t>(std::min(m_WayIn->length, m_Way.size()));
    return {.what = fmt::format("{}, entered from {}", WindowsKey(), m_WayIn->windows),
            .path = std::vector<Action>(m_Way.begin(), end),
            .isInTutorial = m_IsInTutorial};
}

bool Crawl::IsAnythingToTap() const {
    return std::ranges::any_of(ActionsHere(),
                               [](const Action& action) { return !IsDrag(action) && action.kind != Kind::Back; });
}

void Crawl::CheckForFaults() {
    for (std::string& line : std::exchange(m_NewFaults, {})) {
        CrawlReport::Note(m_Report.faults, FindingOfLastAction(std::move(line)));
    }
    const std::vector<std::string> errors = Server().Errors();
    for (size_t index = m_ServerErrorsSeen; index < errors.size(); ++index) {
        CrawlReport::Note(m_Report.faults, FindingOfLastAction("server: " + errors[index]));
    }
    m_ServerErrorsSeen = errors.size();
}

// An answer of the login given a value that looks real, such as a count of 0, is taken as the server's word: what
// the client then holds is not its own mistake.
void Crawl::CheckHoldingsAfterLogin(int mangledAsRealBefore) {
    if (Server().MangledAsRealCount() == mangledAsRealBefore) return CheckHoldings("a fresh login");
    if (m_IsTracing) fmt::print(stderr, "  holdings not compared: the login's answers were mangled as real\n");
}

void Crawl::CheckHoldings(std::string_view moment) {
    if (!BoardPlay::IsTurnIn(State::WaitDice)) return;
    std::vector<std::string> differences;
    Server().EditAccount(m_Uiid,
                         [&differences](server::Player& player) { differences = DifferencesFromServer(player); });
    for (const std::string& difference : differences) {
        if (m_IsTracing) fmt::print(stderr, "  holdings differ after {}: {}\n", moment, difference);
        CrawlReport::Note(m_Report.mismatches, FindingHere(fmt::format("after {}: {}", moment, difference)));
    }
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

bool Crawl::IsOnBoard() {
    return World::Current().SceneName() == "GameScene" && GameSceneController::isExist() &&
           GameSceneController::Instance()->IsLoaded();
}

bool Crawl::IsTalking() {
    const auto& talk = TalkCharacterManager::Instance();
    return talk && talk->IsPlaying();
}

// On the board, waiting for a roll, with nothing over it.
bool Crawl::IsAtBoard() const {
    const auto& dialogs = MenuDialogManager::Instance();
    const bool isDialogShown = dialogs && (dialogs->IsOpen() || dialogs->IsOpenPending());
    return IsOnBoard() && !isDialogShown && !IsTalking() && IsUncovered() && !IsTutorialRunning() &&
           BoardPlay::IsTurnIn(State::WaitDice) && !BoardPlay::IsDecorating() && !BoardScene().isTouch() &&
           IsRollShown();
}

// The roll button is shown and nothing covers it, though it may be disabled while no moves are left.
bool Crawl::IsRollShown() {
    const std::vector<Ref<Object>> rolls = FindAll(Roll);
    if (rolls.empty()) return false;
    const Ref<Object> hit = HitTest(ScreenRect(*rolls.front()).Center());
    return hit && hit->IsUnder(*rolls.front());
}

bool Crawl::IsTutorialRunning() {
    const auto& tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsNowEnableTutorial();
}

// The windows and the controls in reach: two states are alike when a player sees the same windows and can tap the
// same controls, whatever the words and pictures on them, and the fields in reach hold the same shown codes.
std::string Crawl::StateKey() const {
    std::string paths;
    for (const Action& action : ActionsHere()) {
        paths += action.Key() + "\n";
    }
    paths += FieldsHoldingCodes();
    return fmt::format("{} #{:06x}", WindowsKey(), std::hash<std::string>()(paths) % 0x1000000);
}

// The scene, the open dialogs from the bottom, the tutorial's step, and on the board the turn's state.
std::string Crawl::WindowsKey() const {
    std::string key = World::Current().SceneName();
    if (const auto& dialogs = MenuDialogManager::Instance()) {
        for (const MenuDialogId dialog : dialogs->OpenDialogIds()) {
            key += " > " + EnumName(dialog);
        }
    }
    if (IsTutorialRunning()) {
        key += fmt::format(" (tutorial {} at {})", MyProfile().m_TutorialID,
                           TutorialManager::Instance()->NowPlayTutorialNumber());
    }
    if (IsOnBoard()) {
        key += " (" + EnumName(Turn().state());
        if (BoardPlay::IsDecorating()) key += ", decorating";
        key += ")";
    }
    if (IsTalking()) key += " (talk)";
    return key;
}

// A breadth-first search over the states that the actions have led to, from every state at the board.
std::optional<std::vector<Action>> Crawl::ShortestWayTo(const std::string& target) const {
    std::map<std::string, std::vector<Action>> ways;
    std::deque<std::string> queue;
    for (const std::string& board : m_BoardStates) {
        ways[board] = {};
        queue.push_back(board);
    }
    while (!queue.empty()) {
        const std::string at = queue.front();
        queue.pop_front();
        if (at == target) return ways[at];
        const auto steps = m_Steps.find(at);
        if (steps == m_Steps.end()) continue;
        for (const auto& [key, step] : steps->second) {
            if (ways.contains(step.next)) continue;
            ways[step.next] = ways[at];
            ways[step.next].push_back(step.action);
            queue.push_back(step.next);
        }
    }
    return std::nullopt;
}

Finding Crawl::FindingHere(std::string what) const {
    return FindingAt(std::move(what), StateKey());
}

Finding Crawl::FindingAt(std::string what, const std::string& state) const {
    Finding finding{
        .what = std::move(what), .path = m_Way, .preparation = PreparationNow(), .isInTutorial = m_IsInTutorial};
    if (m_IsInTutorial) return finding;
    const auto way = ShortestWayTo(state);
    if (way && way->size() < finding.path.size()) finding.path = *way;
    return finding;
}

// The shortest known way to the state before the last action, and that action.
Finding Crawl::FindingOfLastAction(std::string what) const {
    Finding finding{
        .what = std::move(what), .path = m_Way, .preparation = PreparationNow(), .isInTutorial = m_IsInTutorial};
    if (m_IsInTutorial || m_Way.empty()) return finding;
    const auto way = ShortestWayTo(m_StateBefore);
    if (!way || way->size() + 1 >= finding.path.size()) return finding;
    finding.path = *way;
    finding.path.push_back(m_Way.back());
    return finding;
}

std::string Crawl::PreparationNow() const {
    return m_Prepared == 0 ? std::string() : m_Preparations[m_Prepared - 1].name;
}

void Crawl::NoteStuck(const RigError& error) {
    fmt::print(stderr, "stuck: {}\n", error.what());
    Shoot("stuck");
    CrawlReport::Note(m_Report.stuck, FindingHere(error.what()));
}

// At most a few of each kind.
void Crawl::Shoot(const std::string& kind) {
    constexpr int MostShots = 20;
    int& shots = m_Shots[kind];
    if (m_Options.shots.empty() || shots >= MostShots) return;
    std::filesystem::create_directories(m_Options.shots);
    Host().SaveScreenshot(m_Options.shots / fmt::format("{}-{}.png", kind, ++shots));
}
