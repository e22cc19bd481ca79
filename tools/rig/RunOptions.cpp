/*
 * Defines the shared command line options and ties a temporary folder to the life of its
 * RunFolder.
 */
#include "tools/rig/RunOptions.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

void AddRunOptions(CLI::App& app, RunOptions& options, std::string_view shotsAre) {
    app.add_option("--seed", options.seed, "The seed of the run: the same seed gives the same run");
    app.add_option("--faults", options.faults, "The share of the calls that go wrong")->check(CLI::Range(0.0, 1.0));
    app.add_option("--shots", options.shots, fmt::format("A folder for pictures of {}", shotsAre));
}

// The process id keeps apart simultaneous runs of the same tool and seed.
RunFolder::RunFolder(std::string_view tool, std::uint64_t seed)
    : m_Path(std::filesystem::temp_directory_path() / fmt::format("purrel-{}-{}-{}", tool, getpid(), seed)) {
    std::filesystem::create_directories(m_Path);
}

RunFolder::~RunFolder() {
    // With an error code remove_all does not throw on a failed deletion; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}
