#pragma once

#include "engine/audio/AudioSource.h"
#include "foundation/Engine.h"
#include "foundation/sound/SoundCategory.h"

namespace SoundControl {

/// A sound with the rules by which it is played.
struct AudioClipParameter {
    struct AudioSource3DSoundParameter {
        AudioSource::Rolloff mode = AudioSource::Rolloff::Logarithmic;
        float minDistance = 1;
        float maxDistance = 500;
        FIELDS(mode, minDistance, maxDistance)
    };

    AssetPtr<SoundClip> audioClip;
    /// The two play limits that it counts in.
    Category clipCategory = Category::SE;
    std::string clipGroup;
    /// The smaller number outranks.
    int priopity = 128;
    float spatialBlendIn3D = 1;
    /// The first entry applies, and only when there are at least two.
    std::vector<AudioSource3DSoundParameter> se3DParameter;
    FIELDS(clipCategory, clipGroup, priopity, spatialBlendIn3D, se3DParameter)
};

/// The built-in document "sound_settings".
struct SoundManagerSettings {
    static constexpr int NoLimit = -1;

    struct ClipCategorySetting {
        Category category = Category::NONE;
        int limitCount = NoLimit;
        FIELDS(category, limitCount)
    };

    struct ClipGroupSetting {
        std::string name;
        int limitCount = NoLimit;
        FIELDS(name, limitCount)
    };

    /// The rules of all cues whose names start alike.
    struct CueSetting : AudioClipParameter {
        std::string prefix;
        FIELDS_AFTER(AudioClipParameter, prefix)
    };

    AudioClipParameter ParameterOf(AssetPtr<SoundClip> clip) const;

    std::vector<ClipCategorySetting> clipCategory;
    std::vector<ClipGroupSetting> clipGroups;
    float BgmVolume = 1;
    float SeVolume = 1;
    std::vector<CueSetting> cues;
    FIELDS(clipCategory, clipGroups, BgmVolume, SeVolume, cues)
};

} // namespace SoundControl
