#include "engine/core/Log.h"

#include <fmt/format.h>

#include <array>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::recursive_mutex g_SinkMutex;
LogSink g_Sink;

void WriteToStandardError(LogLevel level, std::string_view line) {
    static constexpr std::array Labels = {"info", "warning", "error", "fault"};
    fmt::print(stderr, "{}: {}\n", Labels.at(static_cast<size_t>(level)), line);
}

} // namespace

void Log(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(g_SinkMutex);
    if (g_Sink) {
        g_Sink(level, line);
    } else {
        WriteToStandardError(level, line);
    }
}

LogSink SetLogSink(LogSink sink) {
    const std::scoped_lock lock(g_SinkMutex);
    return std::exchange(g_Sink, std::move(sink));
}

void LogCurrentException(std::string_view place) {
    try {
        throw;
    } catch (const std::exception& error) {
        Log(LogLevel::Fault, fmt::format("{} (in {})", error.what(), place));
    } catch (...) {
        Log(LogLevel::Fault, fmt::format("unknown exception (in {})", place));
    }
}

} // namespace engine
