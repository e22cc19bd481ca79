/*
 * Sends each engine log line where the running test wants it. FailTestsOnFaults installs the sink,
 * and a collector registers itself in a global pointer for as long as it lives. Each kind has one
 * pointer, so only one collector of a kind may live at a time.
 */
#include "tests/support/FaultWatch.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <mutex>

namespace {

ExpectedFaults* g_Expected = nullptr;
CollectedWarnings* g_Warnings = nullptr;
CollectedLines* g_Lines = nullptr;
/// Guards the collected lines, which come from any thread.
std::mutex g_LinesLock;

void CollectLine(std::string_view line) {
    const std::scoped_lock lock(g_LinesLock);
    if (g_Lines) g_Lines->Add(line);
}

void OnLogLine(engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Warning && g_Warnings) g_Warnings->lines.emplace_back(line);
    if (level == engine::LogLevel::Info) CollectLine(line);
    if (level != engine::LogLevel::Fault) {
        if (std::getenv("PURREL_LOG")) std::cerr << line << '\n';
    } else if (g_Expected) {
        g_Expected->lines.emplace_back(line);
    } else {
        // Records the failure without stopping the test, which runs on after the fault.
        ADD_FAILURE() << "engine fault: " << line;
    }
}

} // namespace

void FailTestsOnFaults() {
    engine::SetLogSink(OnLogLine);
}

ExpectedFaults::ExpectedFaults() {
    g_Expected = this;
}

ExpectedFaults::~ExpectedFaults() {
    g_Expected = nullptr;
}

CollectedWarnings::CollectedWarnings() {
    g_Warnings = this;
}

CollectedWarnings::~CollectedWarnings() {
    g_Warnings = nullptr;
}

CollectedLines::CollectedLines() {
    const std::scoped_lock lock(g_LinesLock);
    g_Lines = this;
}

CollectedLines::~CollectedLines() {
    // Waits for a line that is just being added, so that no thread writes into a collector that is
    // gone.
    const std::scoped_lock lock(g_LinesLock);
    g_Lines = nullptr;
}

std::vector<std::string> CollectedLines::Lines() const {
    // The copy is made under the lock, so the caller can read it while more lines arrive.
    const std::scoped_lock lock(g_LinesLock);
    return m_Lines;
}

// Must not take the lock itself: CollectLine already holds it, and a std::mutex can't be locked
// twice by one thread.
void CollectedLines::Add(std::string_view line) {
    m_Lines.emplace_back(line);
}
