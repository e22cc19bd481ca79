// How the crawler heads for what it has seen, where the state it is in knows no way, and for a text field where a
// window has shown codes to copy.
#include "tools/crawl/Crawl.h"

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
