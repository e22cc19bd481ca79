#pragma once

#include <string>
#include <vector>

/// Runs this program again with other arguments, to time a start from a new process.
struct ChildRun {
    /// On the steady clock, in milliseconds, just before the process was made.
    double spawnedAt = 0;
    /// What it wrote to its standard output.
    std::string output;

    /// Throws std::runtime_error when the process cannot be made or does not end well.
    static ChildRun Of(const std::vector<std::string>& arguments);
};
