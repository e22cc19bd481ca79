#pragma once

#include "foundation/Vector2i.h"

#include <map>
#include <optional>
#include <vector>

/// Works out, before the player's first step, where the walk of this turn meets friends, mission characters and the
/// rival. A step is an index into a route, whose first cell is the one after the start.
class MeetingRecords {
public:
    using Route = std::vector<App::Vector2i>;
    static constexpr int NoStep = -1;

    struct CrossHistory {
        std::string UserID;
        int Serial = 0;
        App::Vector2i CrossPosition;
        int PlayerStep = 0;
        int FriendStep = 0;

        bool IsPlayerCross(int step) const { return step == PlayerStep; }
        bool IsFriendCross(int step) const { return step == FriendStep; }
    };

    /// Forgets the last turn's meetings.
    void BeginTurn();
    /// Forgets the routes.
    void EndTurn();

    void ReportPlayerRoute(Route route, App::Vector2i currentPos);
    /// Only the first report of a friend in a turn counts.
    void ReportFriendRoute(int serial, std::string userId, Route route, App::Vector2i currentPos);
    void ReportMapCharacterState(int id, App::Vector2i pos);
    void ReportRosamelState(App::Vector2i pos);
    void ReportRosamelUseBadge();
    bool IsUseRosamelBadge() const { return m_RosamelTouchHistory && m_RosamelTouchHistory->IsUseBadge; }

    /// Finds each step at which a friend shares the player's cell or swaps cells with the player. Afterwards every
    /// friend counts as standing on its last cell, which is how an extra walk finds them.
    void InvestigateCrossPositions();
    /// A mission character is met only at the end of the walk.
    void InvestigateTouchMapCharacterPositions();
    /// The rival is met at the first step onto its cell.
    void InvestigateTouchRosamelPosition();

    const std::vector<CrossHistory>& GetCrossHistory() const { return m_crossHistory; }
    std::vector<int> MapCharactersTouchedAt(int step) const;

    // While the player is at a meeting, the friends hold still at the same step.
    bool IsForceStopAllCharacterMovingAtStep(int step) const { return step == m_IsForceStopMovingStep; }
    bool IsForceStopAllCharacterMoving() const { return m_IsForceStopMoving; }
    void SetForceStopAllCharacterMoving(bool state) { m_IsForceStopMoving = state; }
    bool IsForceStopAllCharacterMovingAtStepRosamel(int step) const { return step == m_IsForceStopMovingStepRosamel; }
    bool IsForceStopAllCharacterMovingRosamel() const { return m_IsForceStopMovingRosamel; }
    void SetForceStopAllCharacterMovingRosamel(bool state) { m_IsForceStopMovingRosamel = state; }
    bool IsMapCharacterMeeting(int step) const;
    bool IsRosamelMeeting(int step) const;

private:
    struct Walk {
        App::Vector2i start;
        Route route;

        int LastStep() const { return static_cast<int>(route.size()) - 1; }
        /// The start before the first step, and the last cell after the last.
        App::Vector2i At(int step) const;
    };

    struct FriendWalk : Walk {
        std::string userId;
    };

    struct MapCharacterTouchHistory {
        int MapCharacterId = 0;
        App::Vector2i MapCharacterPosition;
        int TouchStep = NoStep;
        bool IsTouched = false;

        bool IsPlayerTouchPos(App::Vector2i pos) const { return !IsTouched && MapCharacterPosition == pos; }
    };

    struct RosamelTouchHistory {
        App::Vector2i RosamelPosition;
        int TouchStep = NoStep;
        bool IsTouched = false;
        /// A badge was spent against the rival this turn.
        bool IsUseBadge = false;

        bool IsPlayerTouchPos(App::Vector2i pos) const { return !IsTouched && RosamelPosition == pos; }
    };

    Walk m_PlayerRoute;
    std::map<int, FriendWalk> m_FriendRoute;
    std::vector<CrossHistory> m_crossHistory;
    std::vector<MapCharacterTouchHistory> m_MapCharacterTouchHistory;
    /// Empty while the rival is away.
    std::optional<RosamelTouchHistory> m_RosamelTouchHistory;
    bool m_IsForceStopMoving = false;
    int m_IsForceStopMovingStep = NoStep;
    bool m_IsForceStopMovingRosamel = false;
    int m_IsForceStopMovingStepRosamel = NoStep;
};
