/*
 * Starts the game from the command line. The options are parsed into one Arguments value, from
 * which Play derives the folders, content, settings and seed before it opens the window and runs
 * the first scene. Parsing mistakes are reported by the parser itself, while later failures travel
 * as exceptions to main, which prints one line and returns a failure code.
 */
#include "engine/host/WindowHost.h"
#include "engine/scene/Template.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>
#include <random>

namespace {

namespace fs = std::filesystem;

// Also names the user's folders, the configuration folder and the share folder, so a change here
// moves where they are looked for.
constexpr const char* ProgramName = "purrel";

// The initial values are the defaults that the parser overwrites. An empty string means that the
// option was not given.
struct Arguments {
    std::string dataFolder;
    std::string contentFolder;
    std::string configFile;
    std::vector<std::string> settings;
    std::string scene = "CIScene";
    std::pair<int, int> size{engine::Screen().width, engine::Screen().height};
    bool fullScreen = false;
    std::uint64_t seed = std::random_device()();
};

void DeclareOptions(CLI::App& app, Arguments& arguments) {
    constexpr int LargestWindowSide = 8192;
    app.set_version_flag("--version", fmt::format("{} {}", ProgramName, PURREL_VERSION));
    app.add_option("--data-dir", arguments.dataFolder, "Where saves and downloads are kept (default: the XDG folders)");
    app.add_option("--content", arguments.contentFolder, "The built content (default: beside the program)");
    app.add_option("--config", arguments.configFile,
                   "A file of \"key = value\" settings (default: ~/.config/purrel/purrel.conf)");
    app.add_option("--set", arguments.settings, "Overrides one setting, such as server_base")->type_name("KEY=VALUE");
    app.add_option("--scene", arguments.scene, "The first scene")->capture_default_str();
    // The range is checked for each side by itself: 1280x720 passes, while 1280x0 and 9000x720 are
    // refused.
    app.add_option("--size", arguments.size, "The window's size")
        ->delimiter('x')
        ->type_name("WIDTHxHEIGHT")
        ->check(CLI::Range(1, LargestWindowSide).description(""));
    app.add_flag("--fullscreen", arguments.fullScreen, "Fills the screen");
    app.add_option("--seed", arguments.seed, "Seeds the random numbers");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("{}: {}\n", ProgramName, error.what()); });
}

fs::path UserConfigFile() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_CONFIG_HOME counts as unset. With HOME as /home/a the folder is then
    // /home/a/.config, and without HOME it is /.config.
    const fs::path folder = configHome && *configHome ? fs::path(configHome) : fs::path(home ? home : "/") / ".config";
    return folder / ProgramName / "purrel.conf";
}

engine::Config ReadConfig(const Arguments& arguments) {
    engine::Config config;
    // A file that was asked for is loaded without a look whether it exists; the default one may be
    // absent.
    if (!arguments.configFile.empty()) {
        config.Load(arguments.configFile);
    } else if (fs::exists(UserConfigFile())) {
        config.Load(UserConfigFile());
    }
    // Applied after the file, so that the command line wins over it.
    for (const std::string& setting : arguments.settings) {
        if (!config.Assign(setting)) throw std::runtime_error("--set takes KEY=VALUE");
    }
    return config;
}

/// The build puts the content beside the folder of programs, and an installation in its share folder.
fs::path FindContent(const Arguments& arguments) {
    // For /opt/game/bin/purrel the prefix is /opt/game, which gives /opt/game/content and then
    // /opt/game/share/purrel.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    std::vector<fs::path> candidates{prefix / "content", prefix / "share" / ProgramName};
    // A folder that was given replaces both candidates, so a wrong one fails instead of falling
    // back.
    if (!arguments.contentFolder.empty()) candidates = {arguments.contentFolder};
    for (const fs::path& candidate : candidates) {
        if (fs::is_directory(candidate / "builtin")) return candidate;
    }
    throw std::runtime_error(fmt::format("there is no built content in {}", candidates.front().string()));
}

void Play(const Arguments& arguments) {
    // Content and settings are read before the window exists, so their errors end the program
    // without opening one.
    const engine::HostOptions options{
        .folders = arguments.dataFolder.empty() ? engine::Folders::OfUser(ProgramName)
                                                : engine::Folders::Below(arguments.dataFolder),
        .content = FindContent(arguments),
        .config = ReadConfig(arguments),
        .seed = arguments.seed,
    };
    engine::Window window("Purrel", {arguments.size.first, arguments.size.second}, arguments.fullScreen);
    engine::WindowHost host(window, options);
    if (!engine::FindTemplate(arguments.scene)) {
        throw std::runtime_error(fmt::format("the content has no scene \"{}\"", arguments.scene));
    }
    host.GetWorld().LoadScene(arguments.scene);
    host.Run();
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App app("Purrel, a dice board game on the map of Japan", ProgramName);
    DeclareOptions(app, arguments);
    // Returns from main by itself on a parsing error, and also after --help or --version.
    CLI11_PARSE(app, argc, argv);

    try {
        Play(arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", ProgramName, error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
