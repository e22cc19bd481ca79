// YAML that reaches the game as plain JSON: each top-level key of a file is one asset.

#include "tools/pack/core/Build.h"
#include "tools/pack/core/Step.h"
#include "tools/pack/core/Yaml.h"

namespace pack {
namespace {

void ConvertFolder(Build& build, const std::string& folder, const std::string& kind) {
    build.ForEach(build.Sources(folder, ".yaml"), [&](const Path& file) {
        const Yaml documents = Yaml::Load(file);
        for (const auto& [name, document, origin] : documents.Entries())
            build.AddAsset({kind, name, document.ToValue().Dump(), build.PackOf(file), origin});
    });
}

const Step clips{"clips", Stage::Sources, [](Build& build) { ConvertFolder(build, "clips", "animator"); }};
const Step data{"data", Stage::Sources, [](Build& build) { ConvertFolder(build, "data", "data"); }};

} // namespace
} // namespace pack
