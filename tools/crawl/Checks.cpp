// The checks that make the crawl's findings, and the ways to what each one found.
#include "tools/crawl/Crawl.h"

#include "board/scene/GameSceneController.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "engine/ui/events/HitTest.h"
#include "net/NetworkManager.h"
#include "server/player/Holdings.h"
#include "tools/crawl/ActionTraits.h"
#include "tools/crawl/CrawlLimits.h"
#include "tools/rig/HoldingsCheck.h"

#include <deque>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace {

using State = GameSugorokuPartController::State;
using Kind = Action::Kind;

/// Game seconds beyond the settling after which a screen with nothing to tap counts as stalled.
constexpr float StallPatience = 40;

} // namespace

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
