/*
 * Logs a warning the first time an operation's name is passed in, and ignores repeats.
 */
#include "foundation/NotBuilt.h"

#include "engine/core/Log.h"

#include <set>
#include <string>

void NotBuilt(std::string_view operation) {
    static std::set<std::string> reported;
    if (reported.emplace(operation).second) {
        engine::Log(engine::LogLevel::Warning, "not built yet: " + std::string(operation));
    }
}
