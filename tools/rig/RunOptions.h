#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace CLI {
class App;
} // namespace CLI

/// What every run of the client against the stand-in shares, the soak's and the crawl's alike.
struct RunOptions {
    std::uint64_t seed = 1;
    /// The share of the calls that go wrong.
    double faults = 0;
    /// Where pictures of the moments that went wrong are saved, or empty.
    std::filesystem::path shots;
};

/// Adds `--seed`, `--faults` and `--shots` to the command line; `shotsAre` says what the pictures show.
void AddRunOptions(CLI::App& app, RunOptions& options, std::string_view shotsAre);

/// A folder of its own in the temporary folder for one run's client and server files, removed with it.
class RunFolder {
public:
    RunFolder(std::string_view tool, std::uint64_t seed);
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};
