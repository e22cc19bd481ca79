// Each top-level key of a file in content/sounds is the score of one cue.

#include "tools/pack/core/Build.h"
#include "tools/pack/core/Step.h"
#include "tools/pack/sounds/Synthesiser.h"

namespace pack {
namespace {

void BuildSounds(Build& build) {
    for (const Path& file : build.Sources("sounds", ".yaml")) {
        const Yaml scores = Yaml::Load(file);
        build.ForEach(scores.Entries(), [&](const Yaml::Entry& cue) {
            const auto play = [&] { return EncodeWav(Synthesise(Score::Read(cue.value))); };
            const std::string wav = build.Cached("synthesiser 1 " + cue.value.ToValue().Dump(), play);
            build.AddAsset({"sound", cue.key, wav, build.PackOf(file), cue.origin});
        });
    }
}

const Step step{"sounds", Stage::Sources, BuildSounds};

} // namespace
} // namespace pack
