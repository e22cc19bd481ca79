/*
 * Resolves the running program's link under Linux, so /a/bin/tool gives /a/content from any
 * working directory.
 */
#include "tools/rig/BuiltContent.h"

std::filesystem::path BuiltContent() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}
