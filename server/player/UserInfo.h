#pragma once

#include "server/core/Game.h"
#include "server/core/Hook.h"

namespace server {

/// The "User_info" of an answer, with every key that any call's record has. The client ignores those it does not know.
Json UserInfo(Player& player);

/// A feature's part in the badges: it sets its key, "friend" or "gacha_free", in the object that it is given.
using OnCountBadges = Hook<struct BadgesTag, Player&, Json&>;

/// The "Batch" of an answer: the counts on the global menu's badges.
Json Badges(Player& player);

} // namespace server
