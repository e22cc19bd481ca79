#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

/// The one function of a fuzz target: it takes an input of any bytes, and returns 0. libFuzzer calls it with inputs of
/// its making; the replay that the tests run calls it with each file of the target's corpus.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Splits off the first line, without its line break: what comes before the first '\n' and what comes after it. An
/// input without a line break is all first line.
std::pair<std::string_view, std::string_view> SplitFirstLine(std::string_view text);

/// The content that the build packed, beside the folder of the running program.
std::filesystem::path BuiltContent();

/// A new empty folder of this program's own for the files that a target writes, removed when the program ends.
std::filesystem::path ScratchFolder(std::string_view name);

} // namespace fuzz
