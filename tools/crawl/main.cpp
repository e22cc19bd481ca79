// Explores the game against the stand-in server by taps, and says what it reached and what went wrong.
#include "tools/crawl/Crawl.h"
#include "tools/rig/BuiltContent.h"
#include "tools/rig/Memory.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) {
    StartWithoutThreadCaches(argv);
    ShareOneAllocatorArena();
    CrawlOptions options;
    CLI::App app("Explores Purrel by taps against the stand-in server, and reports the windows that it reached, the "
                 "dead ends and the faults that it found, and the taps that lead to each.");
    app.add_option("--actions", options.actions, "How many actions to take after the tutorial")
        ->check(CLI::PositiveNumber);
    app.add_option("--tutorial-actions", options.tutorialActions, "How many actions to take inside the tutorial")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--seed", options.seed, "The seed of the crawl: the same seed gives the same crawl");
    app.add_option("--faults", options.faults, "The share of the calls that go wrong")->check(CLI::Range(0.0, 1.0));
    app.add_option("--shots", options.shots, "A folder for pictures of the dead ends and the stuck moments");
    bool toleratesDeadEnds = false;
    app.add_flag("--tolerate-dead-ends", toleratesDeadEnds,
                 "Pass although dead ends or stalls were found, which are still printed and counted; a fault, a "
                 "mismatch, a stuck start or a call applied twice still fails the crawl");
    CLI11_PARSE(app, argc, argv);

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("purrel-crawl-{}-{}", getpid(), options.seed);
    std::filesystem::create_directories(folder);
    CrawlReport report;
    {
        Crawl crawl(BuiltContent(), folder, options);
        report = crawl.Run();
    }
    std::filesystem::remove_all(folder);
    fmt::print("{}", report.Details());
    fmt::print("{}\n", report.ToJson());
    const bool passes = toleratesDeadEnds ? report.IsCleanBesidesDeadEnds() : report.IsClean();
    return passes ? 0 : 1;
}
