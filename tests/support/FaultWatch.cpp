#include "tests/support/FaultWatch.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace {

ExpectedFaults* g_Expected = nullptr;
CollectedWarnings* g_Warnings = nullptr;

void OnLogLine(engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Warning && g_Warnings) g_Warnings->lines.emplace_back(line);
    if (level != engine::LogLevel::Fault) {
        if (std::getenv("PURREL_LOG")) std::cerr << line << '\n';
    } else if (g_Expected) {
        g_Expected->lines.emplace_back(line);
    } else {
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
