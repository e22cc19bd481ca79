// Runs a fuzz target over the inputs that it has kept, without libFuzzer: each argument is an input file or a folder
// of them. A fault that an input once found stops the run as it stopped the fuzzer.
#include "tools/fuzz/FuzzTarget.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<std::filesystem::path> InputsOf(const std::filesystem::path& path) {
    if (!std::filesystem::is_directory(path)) return {path};
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    // In the same order on every machine.
    std::ranges::sort(inputs);
    return inputs;
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> inputs;
    for (int index = 1; index < argc; ++index) {
        std::ranges::move(InputsOf(argv[index]), std::back_inserter(inputs));
    }
    if (inputs.empty()) {
        fmt::print(stderr, "usage: {} INPUT-OR-FOLDER...\n", argv[0]);
        return 2;
    }
    for (const std::filesystem::path& input : inputs) {
        const std::string bytes = Read(input);
        fmt::print("{}\n", input.filename().string());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    fmt::print("{} inputs replayed\n", inputs.size());
    return 0;
}
