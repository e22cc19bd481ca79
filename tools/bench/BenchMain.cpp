#include "tools/bench/BenchMain.h"

#include "tools/bench/ChildRun.h"
#include "tools/bench/FloorLoop.h"
#include "tools/bench/GameBench.h"
#include "tools/rig/BuiltContent.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

constexpr int FloorFrames = 300;

std::filesystem::path NewFolder(std::string_view what) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("purrel-bench-{}-{}", what, getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

/// The part that runs in a process of its own, so that its start is timed from the making of the process.
void RunFloor() {
    const FloorLoop::Figures floor = FloorLoop::Run(FloorFrames);
    fmt::print("{}\n", nlohmann::json{{"first_frame_at", floor.firstFrameAtMilliseconds},
                                      {"frame_ms", floor.medianFrameMilliseconds}}
                           .dump());
}

// The stand-in server shares the process, but a player's is already running when the game starts: its own start
// is left out of the figure.
void RunStart() {
    const std::filesystem::path folder = NewFolder("start");
    const double beforeServer = FrameTimes::Now();
    double firstFrameAt = 0;
    double serverMilliseconds = 0;
    {
        GameBench bench(BuiltContent(), folder, {});
        serverMilliseconds = FrameTimes::Now() - beforeServer;
        firstFrameAt = bench.FirstFrameAt();
    }
    std::filesystem::remove_all(folder);
    fmt::print("{}\n", nlohmann::json{{"first_frame_at", firstFrameAt}, {"server_ms", serverMilliseconds}}.dump());
}

nlohmann::json RunChild(const std::string& part) {
    const ChildRun run = ChildRun::Of({"--part", part});
    // The game logs to the standard output too; its figures are the last line.
    const std::string_view output = std::string_view(run.output).substr(0, run.output.find_last_not_of('\n') + 1);
    nlohmann::json figures = nlohmann::json::parse(output.substr(output.find_last_of('\n') + 1));
    figures["start_ms"] = figures.at("first_frame_at").get<double>() - run.spawnedAt;
    return figures;
}

GameBench::Figures RunGame(const std::filesystem::path& shots) {
    const std::filesystem::path folder = NewFolder("board");
    GameBench::Figures figures;
    {
        GameBench bench(BuiltContent(), folder, shots);
        figures = bench.Run();
        for (const std::string& drawing : bench.Drawings())
            fmt::print(stderr, "{}\n", drawing);
        fmt::print(stderr, "Memory:\n");
        for (const std::string& note : bench.MemoryNotes())
            fmt::print(stderr, "  {}\n", note);
        fmt::print(stderr, "The slowest frames of the turns:\n");
        for (const std::string& frame : bench.SlowestFrames())
            fmt::print(stderr, "  {}\n", frame);
    }
    std::filesystem::remove_all(folder);
    return figures;
}

} // namespace

int BenchMain(int argc, char** argv) {
    std::string part;
    std::filesystem::path shots;
    CLI::App app("Measures Purrel on software GL at 1334 x 750 beside a bare GL loop, and prints the figures.");
    app.add_option("--part", part, "Runs one part alone: floor or start")->check(CLI::IsMember({"floor", "start"}));
    app.add_option("--shots", shots, "A folder for a picture of each measured view");
    CLI11_PARSE(app, argc, argv);
    // The figures are for the screen's base size, whatever size the rig would otherwise be told to use.
    unsetenv("PURREL_SCREEN");
    if (part == "floor") return RunFloor(), 0;
    if (part == "start") return RunStart(), 0;

    const nlohmann::json floor = RunChild("floor");
    const nlohmann::json start = RunChild("start");
    const GameBench::Figures game = RunGame(shots);
    const nlohmann::ordered_json figures = {
        {"floor_frame_ms", floor.at("frame_ms")},
        {"floor_start_ms", floor.at("start_ms")},
        {"board_frame_ms", game.boardFrameMilliseconds},
        {"zoomed_out_frame_ms", game.zoomedOutFrameMilliseconds},
        {"logic_frame_ms", game.logicFrameMilliseconds},
        {"worst_frame_ms", game.worstFrameMilliseconds},
        {"start_ms", start.at("start_ms").get<double>() - start.at("server_ms").get<double>()},
        {"board_load_ms", game.boardLoadMilliseconds},
        {"rss_mb", game.peakMegabytes},
        {"rss_mb_after_turns", game.peakAfterTurnsMegabytes},
    };
    fmt::print("{}\n", figures.dump());
    return 0;
}
