#include "tools/crawl/Crawl.h"

#include <fmt/format.h>

namespace {

/// The dialogs open in a state, from the bottom, read from its key: "GameScene > LayoutMenu (WaitDice) #86a446"
/// shows the layout menu.
std::vector<std::string> DialogsOf(const std::string& state) {
    const std::string windows = state.substr(0, std::min(state.find(" ("), state.find(" #")));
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

} // namespace

// The steps taken before the preparation led into the windows and through them as they were then; they are taken
// again, as what the windows show now may lie further along a list or behind another tab. Where the windows show
// something new, their states are new, and all their actions untried.
void Crawl::BeginErrand(const std::vector<MenuDialogId>& windows) {
    m_Errand.clear();
    m_UntriedOnErrand.clear();
    for (const MenuDialogId window : windows) {
        m_Errand.insert(EnumName(window));
    }
    if (m_Errand.empty()) return;
    for (const auto& [state, steps] : m_Steps) {
        for (const auto& [key, step] : steps) {
            if (ShowsErrand(step.next)) m_Tried[state].erase(key);
        }
    }
}

// In the windows of the errand, whatever has not been tried in the state that they show; outside them, a step into
// them not taken since it began; elsewhere, the way to the nearest state with either left.
std::optional<Action> Crawl::OnErrand(const std::string& state, const std::vector<Action>& actions) {
    if (m_Errand.empty()) return std::nullopt;
    if (ShowsErrand(state)) {
        std::optional<Action> next = Untried(state, actions, Novelty::NewHere);
        const std::set<std::string>& tried = m_Tried[state];
        m_UntriedOnErrand[state] = static_cast<int>(std::ranges::count_if(actions, [&](const Action& action) {
            return !tried.contains(action.Key()) && (!next || action.Key() != next->Key());
        }));
        if (next) return next;
    } else if (const std::optional<Action> step = UntriedStepOnErrand(state)) {
        const auto inReach =
            std::ranges::find_if(actions, [&step](const Action& action) { return action.Key() == step->Key(); });
        if (inReach != actions.end()) return *inReach;
    }
    std::optional<Action> way =
        TowardsState(state, [this](const std::string& at) { return IsErrandLeftAt(at) && IsWorthHeadingFor(at); });
    if (way && m_IsTracing) fmt::print(stderr, "  on the errand to {}\n", fmt::join(m_Errand, ", "));
    return way;
}

bool Crawl::ShowsErrand(const std::string& state) const {
    return std::ranges::any_of(DialogsOf(state),
                               [this](const std::string& dialog) { return m_Errand.contains(dialog); });
}

std::optional<Action> Crawl::UntriedStepOnErrand(const std::string& state) const {
    const auto steps = m_Steps.find(state);
    if (steps == m_Steps.end()) return std::nullopt;
    const auto tried = m_Tried.find(state);
    for (const auto& [key, step] : steps->second) {
        const bool isTried = tried != m_Tried.end() && tried->second.contains(key);
        if (!isTried && ShowsErrand(step.next)) return step.action;
    }
    return std::nullopt;
}

// A state of the windows that has been seen since the errand began is known by what it offered then; any other, by
// the steps from it that are known.
bool Crawl::IsErrandLeftAt(const std::string& state) const {
    const auto untried = m_UntriedOnErrand.find(state);
    if (untried != m_UntriedOnErrand.end()) return untried->second > 0;
    return UntriedStepOnErrand(state).has_value();
}
