#pragma once

#include <set>
#include <string>
#include <vector>

/// What a soak found, and what it measured.
struct SoakReport {
    int turns = 0;
    std::vector<std::string> stuck;
    std::vector<std::string> errors;
    std::vector<std::string> mismatches;
    /// The differences from the server's holdings while the answers of a call were damaged, which the client could
    /// not have known: what it was told differs from what the server holds. They are not faults of the client.
    std::vector<std::string> differencesUnderDamage;
    int regionsOpen = 0;
    std::set<std::string> pathsCalled;
    /// The server's count of calls that changed what it stores more than once for one action, or without a key.
    int appliedTwice = 0;
    double rssAtTurn100 = 0;
    double rssAtEnd = 0;
    double seconds = 0;

    bool IsClean() const { return stuck.empty() && errors.empty() && mismatches.empty() && appliedTwice == 0; }
    /// One line of JSON.
    std::string ToJson() const;
};
