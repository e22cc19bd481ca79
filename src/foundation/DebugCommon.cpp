#include "foundation/DebugCommon.h"

#include "engine/core/Log.h"

namespace DebugCommon {

void Log(std::string_view message) {
    if (IsEnable()) engine::Log(engine::LogLevel::Info, message);
}

void LogWarning(std::string_view message) {
    if (IsEnable()) engine::Log(engine::LogLevel::Warning, message);
}

void LogError(std::string_view message) {
    if (IsEnable()) engine::Log(engine::LogLevel::Error, message);
}

} // namespace DebugCommon
