#pragma once

/// The rival's numbers. A talk id of 0 is no talk.
namespace RosamelRules {

constexpr int CharacterId = 300001;
/// It appears after this many turns away, to a player of this level.
constexpr int AppearPlayerLeftTurn = 10;
constexpr int AppearPlayerLevel = 5;
/// Steps from the player at which it appears, and beyond which it gives up.
constexpr int StartDistance = 10;
constexpr int ExistDistance = 30;

/// The cells that it walks in a turn: more the longer it has been out, and the higher the player's level is.
int ChaseCells(int turnsOnBoard, int playerLevel);
/// The badges that drive it off.
int GetBadgeNumFromTurn(int turnsOnBoard, bool isTouchFromUser);

/// Each takes the number of such occasions before this one.
int SelectRosamelAppearMessageId(int appearCount);
int SelectRosamelReturnMessageId(int returnCount);
int SelectRosamelBadgeMessageId(int badgeCount);
int SelectRosamelFarAwayMessageId();

} // namespace RosamelRules
