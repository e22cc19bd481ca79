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
    AddRunOptions(app, options, "the dead ends and the stuck moments");
    bool toleratesDeadEnds = false;
    app.add_flag("--tolerate-dead-ends", toleratesDeadEnds,
                 "Pass although dead ends or stalls were found, which are still printed and counted; a fault, a "
                 "mismatch, a stuck start or a call applied twice still fails the crawl");
    // On a bad option or a request for help this macro returns from main with the parser's exit
    // code, so no run folder is made and no crawl starts.
    CLI11_PARSE(app, argc, argv);

    // Declared outside the block, as it must outlive the crawl and its folder. They are destroyed
    // in reverse order, the crawl before the folder whose path it was given, and both before the
    // report is printed.
    CrawlReport report;
    {
        const RunFolder folder("crawl", options.seed);
        Crawl crawl(BuiltContent(), folder.Path(), options);
        report = crawl.Run();
    }
    fmt::print("{}", report.Details());
    fmt::print("{}\n", report.ToJson());
    // The flag changes the exit code alone: with dead ends as the sole findings, the same report
    // is printed, but the result is 0 instead of 1.
    const bool passes = toleratesDeadEnds ? report.IsCleanBesidesDeadEnds() : report.IsClean();
    return passes ? 0 : 1;
}
