/*
 * Compares the player's walk with the friends, mission characters and rival, and keeps the steps
 * at which they meet. Routes and positions have to be reported before the Investigate methods run,
 * and the step queries read what those found. BeginTurn wipes everything, while EndTurn drops only
 * the routes, so the meetings stay readable until the next turn begins.
 */
#include "board/turn/MeetingRecords.h"

#include <algorithm>

App::Vector2i MeetingRecords::Walk::At(int step) const {
    // A finished walker stays on its last cell: with three cells, At(5) gives route[2]. An empty
    // route has last step -1, so it gives the start for any step.
    step = std::min(step, LastStep());
    return step < 0 ? start : route[step];
}

void MeetingRecords::BeginTurn() {
    *this = {};
}

void MeetingRecords::EndTurn() {
    m_PlayerRoute = {};
    m_FriendRoute.clear();
}

void MeetingRecords::ReportPlayerRoute(Route route, App::Vector2i currentPos) {
    m_PlayerRoute = {currentPos, std::move(route)};
}

void MeetingRecords::ReportFriendRoute(int serial, std::string userId, Route route, App::Vector2i currentPos) {
    m_FriendRoute.try_emplace(serial, FriendWalk{{currentPos, std::move(route)}, std::move(userId)});
}

void MeetingRecords::ReportMapCharacterState(int id, App::Vector2i pos) {
    m_MapCharacterTouchHistory.push_back({id, pos});
}

void MeetingRecords::ReportRosamelState(App::Vector2i pos) {
    // A new report replaces the whole record, including a touch or badge noted earlier in the
    // turn.
    m_RosamelTouchHistory = RosamelTouchHistory{.RosamelPosition = pos};
}

void MeetingRecords::ReportRosamelUseBadge() {
    if (m_RosamelTouchHistory) m_RosamelTouchHistory->IsUseBadge = true;
}

void MeetingRecords::InvestigateCrossPositions() {
    m_crossHistory.clear();
    if (m_PlayerRoute.route.empty()) return;
    int lastFriendStep = 0;
    for (const auto& [serial, walk] : m_FriendRoute) {
        lastFriendStep = std::max(lastFriendStep, walk.LastStep());
    }

    for (int step = 0; step <= std::max(m_PlayerRoute.LastStep(), lastFriendStep); ++step) {
        const App::Vector2i cell = m_PlayerRoute.At(step);
        for (const auto& [serial, walk] : m_FriendRoute) {
            // Walkers who pass each other share no cell at one step. If the player goes from (1,
            // 0) to (2, 0) while a friend goes the other way, the meeting is recorded at (2, 0).
            const bool swaps = walk.At(step - 1) == cell && walk.At(step) == m_PlayerRoute.At(step - 1);
            if (walk.At(step) != cell && !swaps) continue;
            // Steps are capped at the player's last step and the longest friend route's. If a
            // player with two cells is met at step 3 by a friend with four, PlayerStep is 1 and
            // FriendStep is 3.
            m_crossHistory.push_back(
                {walk.userId, serial, cell, std::min(step, m_PlayerRoute.LastStep()), std::min(step, lastFriendStep)});
        }
    }
    for (auto& [serial, walk] : m_FriendRoute) {
        walk.start = walk.At(walk.LastStep());
        walk.route.clear();
    }
}

void MeetingRecords::InvestigateTouchMapCharacterPositions() {
    m_IsForceStopMovingStep = NoStep;
    if (m_PlayerRoute.route.empty()) return;
    for (MapCharacterTouchHistory& character : m_MapCharacterTouchHistory) {
        if (!character.IsPlayerTouchPos(m_PlayerRoute.route.back())) continue;
        character.IsTouched = true;
        character.TouchStep = m_IsForceStopMovingStep = m_PlayerRoute.LastStep();
        // The flag stays up until its setter or BeginTurn lowers it; IsMapCharacterMeeting needs
        // both the flag and the step.
        m_IsForceStopMoving = true;
    }
}

void MeetingRecords::InvestigateTouchRosamelPosition() {
    m_IsForceStopMovingStepRosamel = NoStep;
    if (!m_RosamelTouchHistory) return;
    RosamelTouchHistory& rosamel = *m_RosamelTouchHistory;
    const auto meeting =
        std::ranges::find_if(m_PlayerRoute.route, [&](App::Vector2i cell) { return rosamel.IsPlayerTouchPos(cell); });
    if (meeting == m_PlayerRoute.route.end()) return;
    rosamel.IsTouched = true;
    rosamel.TouchStep = m_IsForceStopMovingStepRosamel = static_cast<int>(meeting - m_PlayerRoute.route.begin());
    m_IsForceStopMovingRosamel = true;
}

std::vector<int> MeetingRecords::MapCharactersTouchedAt(int step) const {
    std::vector<int> ids;
    for (const MapCharacterTouchHistory& character : m_MapCharacterTouchHistory) {
        if (character.TouchStep == step) ids.push_back(character.MapCharacterId);
    }
    return ids;
}

bool MeetingRecords::IsMapCharacterMeeting(int step) const {
    return IsForceStopAllCharacterMovingAtStep(step) && IsForceStopAllCharacterMoving();
}

bool MeetingRecords::IsRosamelMeeting(int step) const {
    return IsForceStopAllCharacterMovingAtStepRosamel(step) && IsForceStopAllCharacterMovingRosamel();
}
