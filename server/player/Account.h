#pragma once

#include "server/core/Game.h"
#include "server/core/Hook.h"
#include "server/player/Outfits.h"

namespace server {

/// A feature's part in setting up the account of a newly registered device.
using OnRegistered = Hook<struct RegisteredTag, Player&>;
/// A feature's part in each login. Profile::lastLoginAt still holds the login before.
using OnLogin = Hook<struct LoginTag, Player&>;

/// A new account with the starting holdings. It belongs to no device, as a simulated player's does not.
Player& CreateAccount(Game& game, const std::string& name, const Outfit& outfit);

/// The account of the device UIID. When it has none, one is created and OnRegistered runs.
Player& RegisterDevice(Game& game, const std::string& uiid, const std::string& name, const Outfit& outfit);

/// Moves an account to the device UIID, which has to log in next.
void HandOver(Player& player, const std::string& uiid);

Player* FindPlayerByDisplayId(Game& game, const std::string& displayId);

} // namespace server
