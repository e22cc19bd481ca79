#include "tools/soak/Pursuit.h"

#include <array>
#include <utility>

Pursuit PursuitOf(std::string_view path) {
    static constexpr std::array<std::pair<std::string_view, Pursuit>, 15> Actions{{
        {"shop/buy", Pursuit::Shop},
        {"deco/build", Pursuit::Build},
        {"deco/harvest", Pursuit::Harvest},
        {"mission/reward", Pursuit::Report},
        {"review/check", Pursuit::Report},
        {"review/reward", Pursuit::Review},
        {"boarditem/use", Pursuit::UseItem},
        {"loginbonus/check", Pursuit::NewDay},
        {"loginbonus/get", Pursuit::NewDay},
        {"loginbonus/pickup/view", Pursuit::NewDay},
        {"friend/profile", Pursuit::FriendProfile},
        {"board/rosamelevent/play", Pursuit::Rival},
        {"user/entry", Pursuit::FreshAccount},
        {"user/name/check", Pursuit::FreshAccount},
        {"tutorial/end", Pursuit::FreshAccount},
    }};
    for (const auto& [call, pursuit] : Actions) {
        if (call == path) return pursuit;
    }
    return Pursuit::None;
}
