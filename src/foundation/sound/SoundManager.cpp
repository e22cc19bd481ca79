#include "foundation/sound/SoundManager.h"

#include "foundation/NotBuilt.h"

void SoundControl::SoundManager::SetBgmVolume(float) {
    NotBuilt("SoundManager::SetBgmVolume");
}

void SoundControl::SoundManager::SetSeVolume(float) {
    NotBuilt("SoundManager::SetSeVolume");
}

void SoundControl::SoundManager::LoadBgmVolumeFromSettingData() {
    NotBuilt("SoundManager::LoadBgmVolumeFromSettingData");
}

void SoundControl::SoundManager::LoadSeVolumeFromSettingData() {
    NotBuilt("SoundManager::LoadSeVolumeFromSettingData");
}
