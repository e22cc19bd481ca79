/*
 * Sends messages to the engine log when the build enables it, and reports memory use the same way.
 */
#include "foundation/DebugCommon.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

#include <fmt/format.h>
#include <malloc.h>

namespace DebugCommon {
namespace {

std::string UsageLine(std::string_view label, size_t used, size_t total) {
    constexpr size_t Kilobyte = 1024;
    // An empty total gives 0% rather than a division by zero. Sizes are cut to whole kilobytes but
    // the percentage is not: 1536 of 4096 bytes reads 1/4 kb(37.5%).
    const double percent = total == 0 ? 0 : 100.0 * static_cast<double>(used) / static_cast<double>(total);
    return fmt::format("{}:{}/{} kb({:.1f}%)\n", label, used / Kilobyte, total / Kilobyte, percent);
}

} // namespace

void Log(std::string_view message) {
    if (IsEnable()) engine::Log(engine::LogLevel::Info, message);
}

void Log(std::string_view message, const engine::Object& context) {
    // The check comes first, so a disabled build does not pay for the path and the formatting.
    if (IsEnable()) Log(fmt::format("{} ({})", message, context.Path()));
}

void LogWarning(std::string_view message) {
    if (IsEnable()) engine::Log(engine::LogLevel::Warning, message);
}

void LogError(std::string_view message) {
    if (IsEnable()) engine::Log(engine::LogLevel::Error, message);
}

void Assert(bool condition, std::string_view message) {
    if (!condition) LogError(message);
}

void MemoryInfo() {
    if (!IsEnable()) return;
    const struct mallinfo2 heap = mallinfo2();
    // Blocks mapped on their own lie outside the arena, so they are added to both used and total.
    const size_t mappedBlocks = heap.hblkhd;
    LogWarning(UsageLine("heap", heap.uordblks, heap.arena) +
               UsageLine("total", heap.uordblks + mappedBlocks, heap.arena + mappedBlocks));
}

} // namespace DebugCommon
