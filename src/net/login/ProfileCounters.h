#pragma once

class UserProfileData;
struct UserInfo;

/// The name, the level, the moves and the wallet: what every answer about the account carries.
void TakeBasicCounters(UserProfileData& profile, const UserInfo& user);

/// Those and the rest that the login and the game-data load have in common.
void TakeAllCounters(UserProfileData& profile, const UserInfo& user);
