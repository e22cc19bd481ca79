#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// A Fault is a mistake of the program itself, such as following an empty Ref. A test fails on any.
enum class LogLevel { Info, Warning, Error, Fault };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Writes one line. Safe on any thread.
void Log(LogLevel level, std::string_view line);

/// Sends the lines to `sink` in place of the standard error stream, and returns the sink used so far.
LogSink SetLogSink(LogSink sink);

/// Logs the exception being handled as a fault that happened in `place`.
void LogCurrentException(std::string_view place);

/// Runs `work`. An exception ends only that work, and is logged as a fault.
template <class Work>
void RunGuarded(std::string_view place, Work&& work) {
    try {
        work();
    } catch (...) {
        LogCurrentException(place);
    }
}

} // namespace engine
