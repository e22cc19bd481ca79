#pragma once

#include <vector>

namespace pack {

class Build;

/// The steps run stage by stage, and a stage with errors is the last.
enum class Stage {
    /// Turns source files into assets. A step of this stage cannot rely on another.
    Sources,
    /// Compiles the templates, which look at the sprites.
    Templates,
    /// Sees every asset, and checks what refers to what.
    Checks,
    /// Writes the packs.
    Output,
};

/// One kind of work of the tool. A step registers itself: `const Step sounds{"sounds", Stage::Sources, BuildSounds};`
struct Step {
    Step(const char* name, Stage stage, void (*run)(Build&));

    /// In the order of running: by stage, then by name.
    static std::vector<const Step*> All();

    const char* name;
    Stage stage;
    void (*run)(Build&);
};

} // namespace pack
