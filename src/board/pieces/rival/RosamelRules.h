#pragma once

#include <array>

/// The rival's numbers. A talk id of 0 is no talk.
namespace RosamelRules {

constexpr int CharacterId = 300001;
/// It appears after this many turns away, to a player of this level.
constexpr int AppearPlayerLeftTurn = 10;
constexpr int AppearPlayerLevel = 5;
/// Steps from the player at which it appears, and beyond which it gives up.
constexpr int StartDistance = 10;
constexpr int ExistDistance = 30;

// What it says as it appears for the 1st to the 10th time; it keeps quiet the 6th, 8th and 9th time.
constexpr int RosamelAppearMessage1stId = 430101;
constexpr int RosamelAppearMessage2ndId = 430201;
constexpr int RosamelAppearMessage3rdId = 430301;
constexpr int RosamelAppearMessage4thId = 430401;
constexpr int RosamelAppearMessage5thId = 430501;
constexpr int RosamelAppearMessage7thId = 430701;
constexpr int RosamelAppearMessage10thId = 431001;
/// Later, one of these every third time.
constexpr std::array RosamelAppearMessageOver10thIds = {432001, 432101, 432201, 432301, 432401};
/// In order, and at random once all have been heard.
constexpr std::array RosamelReturnMessageIds = {410101, 410201, 410301, 410401, 410501,
                                                410601, 410701, 410801, 410901, 411001};
constexpr std::array RosamelBadgeMessageIds = {420101, 420201, 420301, 420401, 420501,
                                               420601, 420701, 420801, 420901, 421001};
constexpr std::array RosamelReturnMessageFarAwayIds = {440001, 440101};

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
