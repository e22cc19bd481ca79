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
    AddRunOptions(app, options, "the moments when the game got stuck");
    CLI11_PARSE(app, argc, argv);

    SoakReport report;
    {
        const RunFolder folder("soak", options.seed);
        Soak soak(BuiltContent(), folder.Path(), options);
        report = soak.Run();
    }
    for (const auto& list : {report.stuck, report.errors, report.mismatches}) {
        for (const std::string& line : list)
            fmt::print(stderr, "{}\n", line);
    }
    fmt::print("{}\n", report.ToJson());
    return report.IsClean() ? 0 : 1;
}
