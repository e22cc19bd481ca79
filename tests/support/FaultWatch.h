#pragma once

#include <string>
#include <string_view>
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

/// While it lives, the log's plain lines, which the debug log writes, are collected here, from any thread.
class CollectedLines {
public:
    CollectedLines();
    ~CollectedLines();

    /// The lines so far.
    std::vector<std::string> Lines() const;

    /// Takes one line; the log calls it under the lock that guards the lines.
    void Add(std::string_view line);

private:
    std::vector<std::string> m_Lines;
};
