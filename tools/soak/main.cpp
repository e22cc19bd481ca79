// Plays the game against the stand-in server by taps for a number of turns, and says what went wrong.
#include "tools/rig/BuiltContent.h"
#include "tools/rig/Memory.h"
#include "tools/soak/Soak.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <map>
#include <set>

namespace {

void PrintUndamagedPaths(const server::DamageCoverage& coverage) {
    for (const std::string& path : coverage.paths) {
        if (!coverage.damaged.contains(path)) fmt::print(stderr, "not damaged: {}\n", path);
    }
}

/// The calls made, and beside them every call that has a pursuit: a call that play reaches is listed also when this
/// run did not make it, so that a table made from the list measures it, and says so where it never comes.
void PrintPaths(const std::set<std::string>& called) {
    std::set<std::string> listed = called;
    for (const std::string_view path : PursuedPaths()) {
        if (listed.insert(std::string(path)).second) fmt::print(stderr, "pursued but not made: {}\n", path);
    }
    for (const std::string& path : listed)
        fmt::print("{}\n", path);
}

} // namespace

int main(int argc, char** argv) {
    StartWithoutThreadCaches(argv);
    ShareOneAllocatorArena();
    SoakOptions options;
    CLI::App app("Plays Purrel by taps against the stand-in server, and reports where it got stuck or went wrong.");
    app.add_option("--turns", options.turns, "How many turns to play")->check(CLI::PositiveNumber);
    AddRunOptions(app, options, "the moments when the game got stuck");
    app.add_option("--damage", options.damagedPath,
                   "A call whose every answer the server damages the same way after the tutorial, such as item/list");
    const std::map<std::string, server::Fault::Damage> damages = {
        {"count-below-zero", server::Fault::CountBelowZero},
        {"row-without-key", server::Fault::RowWithoutKey},
        {"record-left-out", server::Fault::RecordLeftOut},
        // The three forms of a value of the wrong type.
        {"value-of-wrong-type-null", server::Fault::NullValue},
        {"value-of-wrong-type-text", server::Fault::NumberAsText},
        {"value-of-wrong-type-number", server::Fault::TextAsNumber},
    };
    app.add_option("--damage-kind", options.damage, "How the answers of --damage are damaged")
        ->transform(CLI::CheckedTransformer(damages));
    app.add_option("--damage-field", options.damagedField,
                   "The one field of the answers of --damage that is damaged, a path such as EventDetail.event_id or "
                   "a key such as current_value; every field in turn when not given");
    app.add_option("--cover-turns", options.coverTurns,
                   "Turns that a run with --damage may play beyond --turns, starting again before each, until the "
                   "damage has reached every field path of the call's answers")
        ->check(CLI::NonNegativeNumber);
    bool isPrintingPaths = false;
    app.add_flag("--print-paths", isPrintingPaths,
                 "Prints the paths of the calls made, one a line, before the report; after the turns, the player "
                 "takes once each action that a damaged run goes after, so that every call that play reaches is "
                 "listed");
    CLI11_PARSE(app, argc, argv);
    options.isTryingEveryPursuit = isPrintingPaths;

    SoakReport report;
    {
        const RunFolder folder("soak", options.seed);
        Soak soak(BuiltContent(), folder.Path(), options);
        report = soak.Run();
    }
    for (const auto& list : {report.stuck, report.errors, report.mismatches, report.differencesUnderDamage, report.lost,
                             report.shownAboveServer, report.loweredUnderDamage}) {
        for (const std::string& line : list)
            fmt::print(stderr, "{}\n", line);
    }
    if (report.damageCoverage) PrintUndamagedPaths(*report.damageCoverage);
    if (isPrintingPaths) PrintPaths(report.pathsCalled);
    fmt::print("{}\n", report.ToJson());
    return report.IsClean() ? 0 : 1;
}
