/*
 * Collects steps as they are constructed and hands them out sorted.
 */
#include "tools/pack/core/Step.h"

namespace pack {
namespace {

// Made on first use, so it exists even when steps in other files are constructed earlier.
std::vector<const Step*>& Registered() {
    static std::vector<const Step*> steps;
    return steps;
}

} // namespace

Step::Step(const char* name, Stage stage, void (*run)(Build&)) : name(name), stage(stage), run(run) {
    Registered().push_back(this);
}

std::vector<const Step*> Step::All() {
    auto steps = Registered();
    std::ranges::sort(steps, {}, [](const Step* step) { return std::pair(step->stage, std::string_view(step->name)); });
    return steps;
}

} // namespace pack
