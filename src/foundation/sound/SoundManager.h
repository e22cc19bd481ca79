#pragma once

#include "foundation/SingletonComponent.h"

namespace SoundControl {

/// Plays music, jingles, voices and sound effects by cue name.
class SoundManager : public App::SingletonComponent<SoundManager> {
public:
    void SetBgmVolume(float volume);
    void SetSeVolume(float volume);
    void LoadBgmVolumeFromSettingData();
    void LoadSeVolumeFromSettingData();
};

} // namespace SoundControl
