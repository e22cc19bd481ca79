#pragma once

#include "server/Fault.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

/// What a soak found, and what it measured.
struct SoakReport {
    int turns = 0;
    std::vector<std::string> stuck;
    /// Those moments of being stuck before which the client had shown the error notice for an answer of the damaged
    /// call that it could not use.
    int stuckAtErrorNotice = 0;
    std::vector<std::string> errors;
    std::vector<std::string> mismatches;
    /// The differences from the server's holdings while the answers of a call were damaged, which the client could
    /// not have known: what it was told differs from what the server holds. They are not faults of the client.
    std::vector<std::string> differencesUnderDamage;
    /// What the server held when the damage began and no longer holds after it, though the player gave none of it up.
    std::vector<std::string> lost;
    /// Each moment while the damage lasted at which the client showed more than the server held, or offered a reward
    /// that the server had given: a line with the moment and all that was above. A moment is each check of the
    /// holdings on the board, between turns, after a login, and before the call that follows a
    /// damaged answer.
    std::vector<std::string> shownAboveServer;
    /// Each moment after a damaged answer, before the next call, at which the device had lowered, ended or deleted a
    /// count of what it keeps a copy of by more than the server had since the damaged call came: a line with the
    /// moment and all that it lowered. What the client could not read it must not lower.
    std::vector<std::string> loweredUnderDamage;
    /// What the account held on the server when the damage began, in a run with damage.
    struct Held {
        int pooledEventMissions = 0;
        int decorations = 0;
    };
    std::optional<Held> heldAtDamage;
    /// Which field paths of the damaged call's answers the damage reached, in a run with damage.
    std::optional<server::DamageCoverage> damageCoverage;
    int regionsOpen = 0;
    std::set<std::string> pathsCalled;
    /// The server's count of calls that changed what it stores more than once for one action, or without a key.
    int appliedTwice = 0;
    double rssAtTurn100 = 0;
    double rssAtEnd = 0;
    double seconds = 0;

    bool IsClean() const {
        return stuck.empty() && errors.empty() && mismatches.empty() && lost.empty() && shownAboveServer.empty() &&
               loweredUnderDamage.empty() && appliedTwice == 0;
    }
    /// One line of JSON.
    std::string ToJson() const;
};
