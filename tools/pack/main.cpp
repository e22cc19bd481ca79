/*
 * Reads the command line of the pack tool and runs one of two jobs with it. Without a sheet
 * folder, RunBuild builds the content and prints the errors that the build hands back; with one,
 * DrawSheet draws a single contact sheet instead. Both return the exit code of the process.
 */
#include "tools/pack/art/ContactSheet.h"
#include "tools/pack/core/Build.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace {

// XDG_CACHE_HOME wins over HOME, and with neither set the path is empty.
pack::Path UsualCacheFolder() {
    if (const char* cacheHome = std::getenv("XDG_CACHE_HOME")) return pack::Path(cacheHome) / "purrel-pack";
    if (const char* home = std::getenv("HOME")) return pack::Path(home) / ".cache" / "purrel-pack";
    return {};
}

int RunBuild(const pack::BuildOptions& options) {
    const std::vector<std::string> errors = pack::Build(options).Run();
    for (const std::string& error : errors)
        std::cerr << error << '\n';
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Here `options.output` names the PNG file, not a folder, and `folder` is taken relative to
// content/art.
int DrawSheet(const pack::BuildOptions& options, const pack::Path& folder) {
    try {
        pack::WriteContactSheet(options.content, options.content / "art" / folder, options.output);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace

int main(int argc, char** argv) {
    // The cache is set before the options are declared, because capture_default_str puts the value
    // held at that moment into the help text.
    pack::BuildOptions options{.cache = UsualCacheFolder()};
    pack::Path sheetFolder;

    CLI::App app("Turns Purrel's content into built-in resources, downloadable packs and the web site.");
    app.set_version_flag("--version", "purrel-pack " PURREL_VERSION);
    app.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + '\n'; });
    app.add_option("content", options.content, "The content folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", options.output, "The folder to build into")->required();
    app.add_option("--fixtures", options.fixtures, "A second content folder, packed for the tests only");
    app.add_option("--cache", options.cache, "Where rendered art is kept between runs")->capture_default_str();
    app.add_option("--sheet", sheetFolder, "Only draw this folder of content/art into the PNG file named as output");
    // Returns from main on bad arguments, and also after --help or --version.
    CLI11_PARSE(app, argc, argv);

    return sheetFolder.empty() ? RunBuild(options) : DrawSheet(options, sheetFolder);
}
