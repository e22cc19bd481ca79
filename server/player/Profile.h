#pragma once

#include "server/core/Game.h"

namespace server {

/// Who a player is, and how far the player has come.
struct Profile {
    static constexpr auto Key = "profile";
    static constexpr int MaxNameLength = 12;

    std::string displayId;
    std::string name;
    std::string message;
    int mode = 0;
    int level = 1;
    int exp = 0;
    int world = 1;
    int goodCount = 0;
    int tutorialNumber = 0;
    bool isTutorialFinished = false;
    Time registeredAt = 0;
    Time lastLoginAt = 0;

    STORED(Profile, displayId, name, message, mode, level, exp, world, goodCount, tutorialNumber, isTutorialFinished,
           registeredAt, lastLoginAt)
};

/// Whether TEXT is more than blanks, has no control characters, and has at most MAXLENGTH UTF-16 units.
bool IsAcceptableText(const std::string& text, int maxLength);

/// Refuses the call unless a player may have this name.
void RequireGoodName(const std::string& name);

} // namespace server
