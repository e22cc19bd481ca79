// Gives each pack that the board cannot load without a note of its purpose, and so makes sure that it exists.

#include "tools/pack/core/Build.h"
#include "tools/pack/core/Step.h"
#include "tools/pack/core/Yaml.h"

namespace pack {
namespace {

void DeclareBoardPacks(Build& build) {
    const Path file = build.Options().content / "board_packs.yaml";
    if (!std::filesystem::exists(file)) return;
    const Yaml packs = Yaml::Load(file);
    for (const auto& [name, purpose, origin] : packs.Entries())
        build.AddAsset({"data", "About" + name, purpose.ToValue().Dump(), {name, Delivery::Download}, origin});
}

const Step step{"board packs", Stage::Sources, DeclareBoardPacks};

} // namespace
} // namespace pack
