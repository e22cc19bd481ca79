/*
 * Sends each line, stripped of phrase marks, to the installed sink or else to standard error. One
 * mutex covers both writing and swapping the sink, so lines do not interleave and a sink is not
 * replaced while another thread is in it.
 */
#include "engine/core/Log.h"

#include "engine/text/LineBreaking.h"

#include <fmt/format.h>

#include <array>
#include <mutex>
#include <string>
#include <utility>

namespace engine {
namespace {

// Recursive, so that a sink may itself call Log on the same thread without a deadlock.
std::recursive_mutex g_SinkMutex;
LogSink g_Sink;

void WriteToStandardError(LogLevel level, std::string_view line) {
    static constexpr std::array Labels = {"info", "warning", "error", "fault"};
    fmt::print(stderr, "{}: {}\n", Labels.at(static_cast<size_t>(level)), line);
}

} // namespace

void Log(LogLevel level, std::string_view line) {
    // A text of the game may be quoted in the line: its phrase marks are for drawing only.
    const std::string plainLine = WithoutPhraseMarks(line);
    const std::scoped_lock lock(g_SinkMutex);
    if (g_Sink) {
        g_Sink(level, plainLine);
    } else {
        WriteToStandardError(level, plainLine);
    }
}

LogSink SetLogSink(LogSink sink) {
    const std::scoped_lock lock(g_SinkMutex);
    return std::exchange(g_Sink, std::move(sink));
}

void LogCurrentException(std::string_view place) {
    try {
        // Rethrows to learn the type, so this must be called from within a catch block; with no
        // exception in flight it would terminate.
        throw;
    } catch (const std::exception& error) {
        Log(LogLevel::Fault, fmt::format("{} (in {})", error.what(), place));
    } catch (...) {
        Log(LogLevel::Fault, fmt::format("unknown exception (in {})", place));
    }
}

} // namespace engine
