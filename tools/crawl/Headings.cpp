// How the crawler heads for windows and states with something left to try, by the shortest known way, or by the ways
// of the windows' other states where the state it is in knows none; and for a text field where a window has shown
// codes to copy.
#include "tools/crawl/Crawl.h"

#include <deque>
#include <fmt/format.h>

namespace {

/// The actions within which the crawler, heading for a text field to type the codes that a window has shown together,
/// gives up.
constexpr int MostStepsToTypeCodes = 12;

} // namespace

// A state not seen before, as the board often shows, knows no way on: the ways from its windows' other states are
// taken, by the actions in reach here.
std::optional<Action> Crawl::TowardsStateFromAnyOfTheseWindows(const std::vector<Action>& actions,
                                                               const std::function<bool(const std::string&)>& isGoal) {
    std::string goal;
    const auto isGoalNoted = [&isGoal, &goal](const std::string& at) {
        if (!isGoal(at)) return false;
        goal = at;
        return true;
    };
    const std::optional<Action> way = TowardsStateFromTheseWindows(actions, isGoalNoted);
    if (way && m_IsTracing) fmt::print(stderr, "  towards the state {}, by the ways of these windows\n", goal);
    m_Goal = way ? goal : std::string();
    return way;
}

void Crawl::BeginToTypeCodesShown() {
    m_StepsToTypeCodes = MostStepsToTypeCodes;
}

// Codes shown together, as a display id and a hand-over code, are typed before other windows show codes of their own
// in their place: the crawler heads for the nearest state with text fields and takes nothing else on the way.
std::optional<Action> Crawl::TowardsFieldsForCodesShown(const std::string& state, const std::vector<Action>& actions) {
    const bool hasFieldsHere =
        std::ranges::any_of(actions, [](const Action& action) { return action.kind == Action::Kind::Type; });
    if (hasFieldsHere) m_StepsToTypeCodes = 0;
    if (m_StepsToTypeCodes == 0) return std::nullopt;
    --m_StepsToTypeCodes;
    const auto hasFields = [this](const std::string& at) { return m_StatesWithFields.contains(at); };
    std::optional<Action> way = TowardsState(state, hasFields);
    if (!way) way = TowardsStateFromAnyOfTheseWindows(actions, hasFields);
    return way;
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

// Each step on the way to a goal is a heading for it: a way that leads elsewhere at some step, as a state of the board
// that is not the one the way was seen from, would otherwise be taken again and again for as long as the crawl lasts.
std::optional<Action> Crawl::TowardsGoal(const std::string& state, const std::string& goal) {
    if (IsWorthHeadingFor(goal)) return TowardsState(state, [&goal](const std::string& at) { return at == goal; });
    if (m_IsTracing) fmt::print(stderr, "  the state {} given up\n", goal);
    m_Goal.clear();
    m_Question.clear();
    return std::nullopt;
}

// A goal that the crawler has headed for often without reaching it is given up, as the ways to it do not hold.
bool Crawl::IsWorthHeadingFor(const std::string& goal) const {
    constexpr int MostHeadings = 40;
    ++m_Headings[goal];
    return m_Headings[goal] <= MostHeadings;
}
