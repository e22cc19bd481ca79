/*
 * Finds the packed content from the running program's own place, whatever the working directory,
 * and opens it.
 */
#include "tests/support/BuiltContent.h"

std::filesystem::path BuiltContentFolder() {
    // A program at out/bin/tests gives out/content. The link read here is Linux's.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

std::shared_ptr<engine::AssetLibrary> OpenBuiltContent() {
    const auto library = std::make_shared<engine::AssetLibrary>(BuiltContentFolder());
    library->OpenAllPacks();
    return library;
}
