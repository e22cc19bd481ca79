#pragma once

#include "data/user/UserAvatarWearSetData.h"
#include "data/wire/TodaySchedule.h"
#include "foundation/Vector2i.h"

#include <string>

/// The state of one event cell.
struct UserBoardRouteData {
    int CalcLevel() const { return Level; }
    void AddLevel() { ++Level; }

    int RouteId = 0;
    bool eventEnd = false; ///< Its event is used up.
    int Level = 1;         ///< Of a station's city.
    FIELDS(RouteId, eventEnd, Level)
};

/// A rival on the board.
struct UserNPCData {
    int MasterId = 0;
    int NowTurn = 0;
    App::Vector2i Position;
    FIELDS(MasterId, NowTurn, Position)
};

/// One cell of owned land.
struct UserBoardFieldData {
    int LandId = 0; ///< The cell's map id.
    App::Vector2i pos;
    FIELDS(LandId, pos)
};

/// One cell of developed land.
using UserBoardDevelopmentData = UserBoardFieldData;

/// The bonus that one advert cell offers.
struct UserAdStatusData {
    int CmId = 0;
    int MapId = 0; ///< 0 until a cell has taken it.
    bool IsPlayable = false;
    int BonusCategory = 0;
    int BonusItemId = 0;
    int BonusCount = 0;
    FIELDS(CmId, MapId, IsPlayable, BonusCategory, BonusItemId, BonusCount)
};

/// One city of the multi-destination event.
struct UserMultiDistinationData {
    void PlayerArrived() { GoalIn = true; }
    UserMultiDistinationData Copy() const { return *this; }
    void Reset() { *this = {}; }

    int CityId = 0; ///< 0 in an empty slot.
    bool GoalIn = false;
    int Ranking = 0; ///< The player's arrival rank.
    std::vector<BonusList> Bonus;
    FIELDS(CityId, GoalIn, Ranking, Bonus)
};

/// Another player shown on the board.
struct UserBoardFriendData {
    int Serial = 0; ///< The slot that it occupies, which identifies its piece.
    std::string UserId;
    bool IsFriend = false;
    App::Vector2i Position;
    int Distination = 0; ///< -1 for a player who did not come from the server.
    UserAvatarWearSetData Wears;
    bool IsPassed = false;
    int PassedCount = 0;
    std::string CreateDate;
    bool IsPassedInTurn = false;
    FIELDS(Serial, UserId, IsFriend, Position, Distination, Wears, IsPassed, PassedCount, CreateDate, IsPassedInTurn)
};
