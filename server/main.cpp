/*
 * Turns the command line into a running server and keeps it alive until a stop signal.
 * DescribeOptions fills Arguments with defaults and ties the options to its fields, parsing
 * overwrites those given, and Serve builds, configures and opens the server from the result. Serve
 * then sleeps in sigwait, and its return destroys the server. An exception that reaches main
 * becomes one line on stderr and exit code 1.
 */
#include "server/Server.h"

#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using server::Fault;

constexpr int DefaultPort = 8443;

struct Arguments {
    server::Options options;
    int port = DefaultPort;
    std::optional<std::uint64_t> seed;
    bool isUnderMaintenance = false;
    std::vector<std::pair<std::string, int>> forcedCodes;
    std::vector<std::pair<std::string, int>> forcedHttpStatuses;
    std::vector<std::string> stalledPaths;
};

fs::path DefaultDataFolder() {
    const char* const chosen = std::getenv("XDG_DATA_HOME");
    const char* const home = std::getenv("HOME");
    // A relative or empty XDG_DATA_HOME is ignored. With HOME=/home/u the base is then
    // /home/u/.local/share, and without HOME it lies below the working directory.
    const fs::path base = chosen && *chosen == '/' ? fs::path(chosen) : fs::path(home ? home : ".") / ".local/share";
    return base / "purrel-server";
}

void DescribeOptions(CLI::App& app, Arguments& arguments) {
    server::Options& options = arguments.options;
    // Content is sought beside the executable's folder: /opt/p/bin/server gives /opt/p/content.
    options.content = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    options.dataFolder = DefaultDataFolder();

    app.set_version_flag("--version", "purrel-server " PURREL_VERSION);
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("purrel-server: {}\n", error.what()); });
    app.add_option("--content", options.content, "The folder that purrel-pack wrote");
    app.add_option("--data-dir", options.dataFolder, "Where the accounts and the certificate are kept");
    app.add_option("--port", arguments.port, "The port; 0 takes any free one")->check(CLI::Range(0, 65535));
    app.add_option("--seed", arguments.seed, "Fixes the game's luck");
    app.add_flag("--development", options.isDevelopment, "Answer the debug menu's calls");
    app.add_flag("--log-requests", options.logsRequests, "Write a line for each request");
    app.add_flag("--maintenance", arguments.isUnderMaintenance, "Answer every call as under maintenance");
    app.add_option("--force-code", arguments.forcedCodes, "Answer a call with a result code")->type_name("PATH CODE");
    app.add_option("--force-http", arguments.forcedHttpStatuses, "Answer with an HTTP status")
        ->type_name("PATH STATUS");
    app.add_option("--stall", arguments.stalledPaths, "Never answer a call")->type_name("PATH");
}

void Configure(server::Server& server, const Arguments& arguments) {
    // An empty optional means that no --seed was given, so 0 remains a usable seed.
    if (arguments.seed) server.SetSeed(*arguments.seed);
    server.SetMaintenance(arguments.isUnderMaintenance);
    for (const auto& [path, code] : arguments.forcedCodes) {
        server.AddFault({path, Fault::Kind::Status, code});
    }
    for (const auto& [path, status] : arguments.forcedHttpStatuses) {
        server.AddFault({path, Fault::Kind::HttpStatus, status});
    }
    for (const std::string& path : arguments.stalledPaths) {
        server.AddFault({path, Fault::Kind::Stall});
    }
}

/// Must come before any thread starts, so that all of them leave these signals to sigwait.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&signals, signal);
    }
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void Serve(const Arguments& arguments) {
    if (!fs::is_directory(arguments.options.content)) {
        throw std::runtime_error("there is no content in " + arguments.options.content.string());
    }
    // Files made from here on are closed to group and others, so this precedes the server's
    // constructor.
    umask(S_IRWXG | S_IRWXO);
    const sigset_t stopSignals = BlockStopSignals();
    server::Server server(arguments.options);
    // Done before listening, so that the first request already meets the faults and the
    // maintenance state.
    Configure(server, arguments);
    server.Listen(arguments.port);

    // ./play waits for this line and reads it.
    fmt::print("{} {}\n", server.Address(), server.CertificateFile().string());
    // Into a pipe stdout is fully buffered, and without the flush the line would stay unseen while
    // sigwait blocks.
    std::fflush(stdout);
    int signal = 0;
    // The signals are blocked, so they wait to be taken here instead of ending the process, and
    // the server is destroyed in the normal way on return.
    sigwait(&stopSignals, &signal);
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App app("The local stand-in for Purrel's game server. Once it listens, it prints its address and the file of "
                 "its certificate.");
    Arguments arguments;
    DescribeOptions(app, arguments);
    // This macro returns from main itself on a parse error, --help or --version, so Serve does not
    // run then.
    CLI11_PARSE(app, argc, argv);
    Serve(arguments);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "purrel-server: {}\n", error.what());
    return 1;
}
