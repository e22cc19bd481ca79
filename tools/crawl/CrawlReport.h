#pragma once

#include "tools/crawl/Action.h"

#include <map>
#include <set>
#include <string>
#include <vector>

/// Something wrong that the crawler met, with the shortest way that it knows from the board to it.
struct Finding {
    std::string what;
    /// From the board, waiting for a roll; or from the first board of a new player, for a finding in the tutorial.
    std::vector<Action> path;
    /// The preparation that held, which a journey sets first; empty when none did.
    std::string preparation;
    bool isInTutorial = false;
};

/// What a crawl covered and what it found. Each kind of finding is kept by what it says, once, with its shortest path.
struct CrawlReport {
    std::set<std::string> windowsReached;
    std::set<std::string> windowsKnown;
    std::set<std::string> controlsTapped;
    int actions = 0;
    int states = 0;
    /// The states that the crawler set on the stand-in, in order.
    std::vector<std::string> preparations;
    /// States from which the board could not be reached within the allowed taps and back keys.
    std::map<std::string, Finding> deadEnds;
    /// Lines that the client or the server logged as faults.
    std::map<std::string, Finding> faults;
    std::map<std::string, Finding> mismatches;
    /// Moments at which nothing could be tapped while no call was running: a routine waited that nothing would wake.
    std::map<std::string, Finding> stalled;
    /// Waits that ran out of patience, such as a start that never reached the board.
    std::map<std::string, Finding> stuck;
    /// Calls whose effect the server applied twice.
    int appliedTwice = 0;
    double seconds = 0;

    /// Keeps the finding, or its shorter path when it is known already.
    static void Note(std::map<std::string, Finding>& findings, Finding finding);

    int KnownWindowsReached() const;
    /// Nothing at all was found.
    bool IsClean() const;
    /// Nothing was found but dead ends and stalls: no fault, mismatch, stuck start or call applied twice.
    bool IsCleanBesidesDeadEnds() const;
    /// Every finding with its path, and the windows that were not reached, for a person to read.
    std::string Details() const;
    /// One line of JSON.
    std::string ToJson() const;
};
