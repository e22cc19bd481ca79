#pragma once

#include <string>
#include <vector>

/// Makes every engine fault fail the running test, and keeps the other log lines quiet unless PURREL_LOG is set.
void FailTestsOnFaults();

/// While it lives, engine faults are collected here and do not fail the test.
class ExpectedFaults {
public:
    ExpectedFaults();
    ~ExpectedFaults();

    std::vector<std::string> lines;
};

/// While it lives, the engine's warnings are collected here as well.
class CollectedWarnings {
public:
    CollectedWarnings();
    ~CollectedWarnings();

    std::vector<std::string> lines;
};
