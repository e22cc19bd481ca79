#include "tools/soak/Pursuit.h"

#include <algorithm>
#include <utility>

Pursuit PursuitOf(std::string_view path) {
    static constexpr std::pair<std::string_view, Pursuit> Actions[] = {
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
        {"friend/list", Pursuit::FriendList},
        {"friend/request/accept", Pursuit::Wish},
        {"friend/wish/request", Pursuit::Wish},
        {"friend/wish/accept", Pursuit::WishAnswer},
        {"friend/wish/get/dice", Pursuit::Wish},
        {"friend/search", Pursuit::FriendRequest},
        {"friend/request", Pursuit::FriendRequest},
        {"friend/request/cancel", Pursuit::FriendRequest},
        {"friend/request/refusal", Pursuit::FriendRequest},
        {"friend/removal", Pursuit::FriendRemoval},
        {"friend/map", Pursuit::Visit},
        {"friend/harvest", Pursuit::Visit},
        {"friend/good", Pursuit::Visit},
        {"event/point_reward_list", Pursuit::Festival},
        {"event/reward_list", Pursuit::Festival},
        {"event/rank", Pursuit::Festival},
        {"event/reward", Pursuit::FestivalPrize},
        {"multigoal/goal", Pursuit::Race},
        {"goalcity/shuffle/2", Pursuit::Shuffle},
    };
    for (const auto& [call, pursuit] : Actions) {
        if (call == path) return pursuit;
    }
    return Pursuit::None;
}

bool IsAboutFriends(Pursuit pursuit) {
    constexpr Pursuit WithFriends[] = {Pursuit::Wish,          Pursuit::WishAnswer,    Pursuit::FriendList,
                                       Pursuit::FriendRequest, Pursuit::FriendRemoval, Pursuit::Visit};
    return std::ranges::count(WithFriends, pursuit) > 0;
}
