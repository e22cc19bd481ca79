// How the crawler leads back to the board, and back into a question that it closed unanswered.
#include "tools/crawl/Crawl.h"

#include "tools/crawl/ActionTraits.h"
#include "tools/crawl/CrawlLimits.h"
#include "tools/rig/Controls.h"

#include <fmt/format.h>

namespace {

using Kind = Action::Kind;

constexpr std::string_view TalkControls = "TalkCharacterManager/";

} // namespace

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
