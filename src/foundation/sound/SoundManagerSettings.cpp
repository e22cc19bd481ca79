#include "foundation/sound/SoundManagerSettings.h"

#include "engine/util/Strings.h"

namespace SoundControl {

AudioClipParameter SoundManagerSettings::ParameterOf(AssetPtr<SoundClip> clip) const {
    const std::string name = ToLower(clip->Name());
    const auto cue =
        std::ranges::find_if(cues, [&name](const auto& one) { return name.starts_with(ToLower(one.prefix)); });
    AudioClipParameter parameter;
    if (cue != cues.end()) parameter = *cue;
    parameter.audioClip = std::move(clip);
    return parameter;
}

} // namespace SoundControl
