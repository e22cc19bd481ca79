#pragma once

#include "foundation/SingletonComponent.h"
#include "foundation/sound/SoundPlayLimitManager.h"
#include "foundation/sound/SoundSourceGroup.h"

#include <set>

namespace SoundControl {

/// Plays music, jingles, voices and sound effects by cue name. A play gives no player when the cue is unknown, the
/// settings are not loaded, the user has switched that kind of sound off, or a play limit refuses it.
class SoundManager : public App::SingletonComponent<SoundManager> {
public:
    using Category = SoundControl::Category;

    static constexpr const char* soundDefaultAssetName = "sound_clips_title";

    Routine LoadSettingData();
    bool isLoadedSettingFile() const { return m_settingFile.has_value(); }
    /// Loads a set of sounds, built in or downloaded. One that cannot be loaded stays silent.
    Routine LoadSoundData(std::string soundAsset, bool isPresetData);
    /// Whether every set that was asked for has been dealt with.
    bool isLoadSoundAsset() const { return m_HasAskedForSounds && m_isLoadSoundAssetNum == 0; }

    float BgmVolume() const { return Group(Category::BGM).masterVolume(); }
    float VoiceVolume() const { return Group(Category::VOICE).masterVolume(); }
    float SeVolume() const { return Group(Category::SE).masterVolume(); }
    void SetBgmVolume(float volume);
    void SetVoiceVolume(float volume);
    void SetSeVolume(float volume);
    void LoadBgmVolumeFromSettingData();
    void LoadSeVolumeFromSettingData();

    /// The tune that is playing already goes on as it is.
    Ref<SoundPlayer> BgmPlay(std::string_view soundName, float crossFadeTime = 0);
    Ref<SoundPlayer> JinglePlay(std::string_view cueName) { return Play(Category::JINGLE, cueName, false); }
    Ref<SoundPlayer> VoicePlay(std::string_view cueName) { return Play(Category::VOICE, cueName, false); }
    Ref<SoundPlayer> SystemPlay(std::string_view cueName) { return Play(Category::SYSTEM, cueName, false); }
    Ref<SoundPlayer> SePlay(std::string_view cueName, bool loopFlag = false);
    Ref<SoundPlayer> Se3DPlay(Object& guideObject, std::string_view cueName, Se3DType type);

    // One player, which may be empty.
    static void Stop(const Ref<SoundPlayer>& soundPlayer);
    static void Pause(const Ref<SoundPlayer>& soundPlayer, bool pause);
    static void FadeIn(const Ref<SoundPlayer>& soundPlayer, float time, float startVolume);
    static void FadeOut(const Ref<SoundPlayer>& soundPlayer, float time, bool isStop);
    static bool IsPlaying(const Ref<SoundPlayer>& soundPlayer) { return soundPlayer && soundPlayer->isPlaying(); }

    // Whole categories.
    void FadeIn(Category sourceId, float time, float startVolume);
    void FadeOut(Category sourceId, float time, bool isStop);
    void BgmFadeOut(float fadeOutTime, bool isStop) { FadeOut(Category::BGM, fadeOutTime, isStop); }
    void BgmStop() { Group(Category::BGM).Stop(); }
    void JingleStop() { Group(Category::JINGLE).Stop(); }
    void VoiceStop() { Group(Category::VOICE).Stop(); }
    void SystemStop() { Group(Category::SYSTEM).Stop(); }
    void SeStop() { Group(Category::SE).Stop(); }
    void Se3DStop() { Group(Category::SE_3D).Stop(); }
    void BgmPause(bool pause) { Group(Category::BGM).Pause(pause); }
    void JinglePause(bool pause) { Group(Category::JINGLE).Pause(pause); }
    void VoicePause(bool pause) { Group(Category::VOICE).Pause(pause); }
    void SystemPause(bool pause) { Group(Category::SYSTEM).Pause(pause); }
    void SePause(bool pause) { Group(Category::SE).Pause(pause); }
    void Se3DPause(bool pause) { Group(Category::SE_3D).Pause(pause); }
    /// All but the SYSTEM sounds.
    void StopAll();

    /// Takes a player that ends out of the play limits.
    void RemoveLink(const SoundPlayer& soundPlayer, SoundPlayerLink& link);

protected:
    void OnAwake() override { GetObject().KeepAcrossScenes(); }

private:
    SoundSourceGroup& Group(Category category) { return m_sourceGroups.at(static_cast<size_t>(category)); }
    const SoundSourceGroup& Group(Category category) const { return m_sourceGroups.at(static_cast<size_t>(category)); }
    /// Nothing when the cue is not to be played now.
    std::optional<AudioClipParameter> GetAudioClipData(Category category, std::string_view cueName);
    /// Counts a play in the limits of its clip, or nothing when they refuse it. Both limits must allow the play
    /// before either is changed; a full one then stops its lowest-ranked player.
    std::optional<SoundPlayingInfo> CreateSoundPlayerInfo(const AudioClipParameter& clip, Category category);
    Ref<SoundPlayer> Play(Category category, std::string_view cueName, bool loop);

    std::optional<SoundPlayLimitManager> m_playingLimitManager;
    std::optional<SoundManagerSettings> m_settingFile;
    std::array<SoundSourceGroup, CategoryCount> m_sourceGroups;
    int m_isLoadSoundAssetNum = 0;
    bool m_HasAskedForSounds = false;
    std::set<std::string> m_MissingCues;
};

} // namespace SoundControl
