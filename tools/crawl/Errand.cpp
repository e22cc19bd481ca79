#include "tools/crawl/Crawl.h"

#include <deque>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <set>

namespace {

/// The dialogs open in a state or in windows, from the bottom, read from its key: "GameScene > LayoutMenu (WaitDice)
/// #86a446" shows the layout menu.
std::vector<std::string> DialogsOf(const std::string& key) {
    const std::string windows = key.substr(0, std::min(key.find(" ("), key.find(" #")));
    constexpr std::string_view Separator = " > ";
    std::vector<std::string> dialogs;
    size_t start = windows.find(Separator);
    while (start != std::string::npos) {
        start += Separator.size();
        const size_t end = windows.find(Separator, start);
        dialogs.push_back(windows.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end;
    }
    return dialogs;
}

/// The windows of a state: its key without the hash of its controls.
std::string WindowsOf(const std::string& state) {
    return state.substr(0, state.rfind(" #"));
}

/// Whether the state is one of the windows, as WindowsOf tells, without a copy of its key: the board's many states are
/// looked through at every step of a way.
bool IsStateOf(const std::string& state, const std::string& windows) {
    const size_t hash = state.rfind(" #");
    return hash == std::string::npos ? state == windows : hash == windows.size() && state.starts_with(windows);
}

} // namespace

// What was tried in the windows was tried on what they showed then: it is tried again, and they are worth heading for
// again however often the crawler headed for them before. Where they show something new, their states are new, and
// all their actions untried.
void Crawl::BeginErrand(const std::vector<MenuDialogId>& windows) {
    m_Errand.clear();
    m_UntriedOnErrand.clear();
    for (const MenuDialogId window : windows) {
        m_Errand.insert(EnumName(window));
    }
    for (auto& [state, tried] : m_Tried) {
        if (ShowsErrand(state)) tried.clear();
    }
    for (auto& [goal, headings] : m_Headings) {
        if (ShowsErrand(goal)) headings = 0;
    }
}

// In the windows of the errand, what has not been tried in the state that they show, then the way to another of their
// states with something left; elsewhere, the way to them over the windows that the actions have led to, which holds
// where the states on the way differ from one visit to the next, as the board's do.
std::optional<Action> Crawl::OnErrand(const std::string& state, const std::vector<Action>& actions) {
    if (m_Errand.empty()) return std::nullopt;
    const bool isOnErrand = ShowsErrand(state);
    if (isOnErrand) {
        const std::optional<Action> next = Untried(state, actions, Novelty::NewHere);
        const std::set<std::string>& tried = m_Tried[state];
        m_UntriedOnErrand[state] = static_cast<int>(std::ranges::count_if(actions, [&](const Action& action) {
            return !tried.contains(action.Key()) && (!next || action.Key() != next->Key());
        }));
        if (next) return next;
    }
    const auto isStateLeft = [this](const std::string& at) {
        return ShowsErrand(at) && IsErrandLeftAt(at) && IsWorthHeadingFor(at);
    };
    std::optional<Action> way =
        isOnErrand ? TowardsState(state, isStateLeft) : TowardsStateFromTheseWindows(actions, isStateLeft);
    // What the preparation gave may be reached only from states not seen before, as the decoration that it planted is
    // tapped on the land, and the last step taken from a state may have led elsewhere than the one before it did.
    if (!way && !isOnErrand) way = TowardsStateByAnyWayOfTheseWindows(actions, isStateLeft);
    if (way && m_IsTracing) fmt::print(stderr, "  on the errand to {}\n", fmt::join(m_Errand, ", "));
    return way;
}

bool Crawl::ShowsErrand(const std::string& key) const {
    return std::ranges::any_of(DialogsOf(key), [this](const std::string& dialog) { return m_Errand.contains(dialog); });
}

// A state not seen since the errand began has all its actions left.
bool Crawl::IsErrandLeftAt(const std::string& state) const {
    const auto untried = m_UntriedOnErrand.find(state);
    return untried == m_UntriedOnErrand.end() || untried->second > 0;
}

// Where the action led from this state, or else from each other state of the same windows that knows.
std::vector<std::string> Crawl::WhereLeads(const std::string& state, const Action& action) const {
    const auto stepOf = [&action](const std::map<std::string, Transition>& steps) -> std::optional<std::string> {
        const auto step = steps.find(action.Key());
        return step == steps.end() ? std::nullopt : std::optional(step->second.next);
    };
    if (const auto steps = m_Steps.find(state); steps != m_Steps.end()) {
        if (const auto next = stepOf(steps->second)) return {*next};
    }
    const std::string windows = WindowsOf(state);
    std::vector<std::string> leads;
    for (const auto& [other, steps] : m_Steps) {
        if (!IsStateOf(other, windows)) continue;
        if (const auto next = stepOf(steps)) leads.push_back(*next);
    }
    return leads;
}

// A breadth-first search over the states and the actions that led from one to another, from the actions in reach. An
// action not yet taken in this state starts from every state that it led to from the same windows, as the board's
// states differ by what it shows from one visit to the next: the way from there is one that the crawl has gone.
std::optional<Action> Crawl::TowardsStateFromTheseWindows(const std::vector<Action>& actions,
                                                          const std::function<bool(const std::string&)>& isGoal) const {
    const std::string here = StateKey();
    std::map<std::string, const Action*> firstStep = {{here, nullptr}};
    std::deque<std::string> queue;
    for (const Action& action : actions) {
        for (const std::string& next : WhereLeads(here, action)) {
            if (firstStep.contains(next)) continue;
            firstStep[next] = &action;
            queue.push_back(next);
        }
    }
    while (!queue.empty()) {
        const std::string at = queue.front();
        queue.pop_front();
        if (isGoal(at)) return *firstStep[at];
        const auto steps = m_Steps.find(at);
        if (steps == m_Steps.end()) continue;
        for (const auto& [key, step] : steps->second) {
            if (firstStep.contains(step.next)) continue;
            firstStep[step.next] = firstStep[at];
            queue.push_back(step.next);
        }
    }
    return std::nullopt;
}

// The same over windows, by every place that an action has led to from any of their states, not only the last: the
// land shows a state not seen before whenever a decoration on it has come or gone, and the strengthening of a
// decoration opens only while the decoration is there. Such a way may not hold beyond its first step.
std::optional<Action>
Crawl::TowardsStateByAnyWayOfTheseWindows(const std::vector<Action>& actions,
                                          const std::function<bool(const std::string&)>& isGoal) const {
    const std::string windowsHere = WindowsKey();
    std::map<std::string, const Action*> firstStep = {{StateKey(), nullptr}};
    std::deque<std::string> queue;
    const auto ledFromHere = m_EverLed.find(windowsHere);
    for (const Action& action : actions) {
        if (ledFromHere == m_EverLed.end()) break;
        const auto led = ledFromHere->second.find(action.Key());
        if (led == ledFromHere->second.end()) continue;
        for (const std::string& next : led->second) {
            if (firstStep.try_emplace(next, &action).second) queue.push_back(next);
        }
    }
    std::set<std::string> windowsGoneOn = {windowsHere};
    while (!queue.empty()) {
        const std::string at = queue.front();
        queue.pop_front();
        if (isGoal(at)) return *firstStep[at];
        const std::string windows = WindowsOf(at);
        const auto ledFrom = m_EverLed.find(windows);
        if (ledFrom == m_EverLed.end() || !windowsGoneOn.insert(windows).second) continue;
        for (const auto& [key, nexts] : ledFrom->second) {
            for (const std::string& next : nexts) {
                if (firstStep.try_emplace(next, firstStep[at]).second) queue.push_back(next);
            }
        }
    }
    return std::nullopt;
}
