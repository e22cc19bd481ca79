// Plays the game against the stand-in server by taps for a number of turns, and says what went wrong.
#include "tools/rig/BuiltContent.h"
#include "tools/rig/Memory.h"
#include "tools/soak/Soak.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) {
    StartWithoutThreadCaches(argv);
    ShareOneAllocatorArena();
    SoakOptions options;
    CLI::App app("Plays Purrel by taps against the stand-in server, and reports where it got stuck or went wrong.");
    app.add_option("--turns", options.turns, "How many turns to play")->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "The seed of the run: the same seed plays the same run");
    app.add_option("--faults", options.faults, "The share of the calls that go wrong")->check(CLI::Range(0.0, 1.0));
    app.add_option("--shots", options.shots, "A folder for pictures of the moments when the game got stuck");
    CLI11_PARSE(app, argc, argv);

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("purrel-soak-{}-{}", getpid(), options.seed);
    std::filesystem::create_directories(folder);
    SoakReport report;
    {
        Soak soak(BuiltContent(), folder, options);
        report = soak.Run();
    }
    std::filesystem::remove_all(folder);
    for (const auto& list : {report.stuck, report.errors, report.mismatches}) {
        for (const std::string& line : list)
            fmt::print(stderr, "{}\n", line);
    }
    fmt::print("{}\n", report.ToJson());
    return report.IsClean() ? 0 : 1;
}
