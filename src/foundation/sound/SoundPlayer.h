#pragma once

#include "foundation/Engine.h"
#include "foundation/sound/SoundCategory.h"
#include "foundation/sound/SoundPlayerList.h"

namespace engine {
class AudioSource;
}

namespace SoundControl {

struct AudioClipParameter;

/// One playing of a sound. It fades by itself, and destroys itself when the sound is over.
class SoundPlayer : public Component {
public:
    void Play(const AudioClipParameter& clipParameter, bool loopFlg, SoundPlayingInfo info);
    /// A player that is not attached takes its object with it when it ends.
    void Play3D(const AudioClipParameter& clipParameter, bool loop, Ref<Object> syncTransform, bool isAttach,
                SoundPlayingInfo info);
    void FadeVolume(FadeType type, float volume, float time);
    void Pause(bool flag);
    void Stop();

    /// Its own share of the group's master volume.
    float volume() const { return m_volume; }
    void SetVolume(float volume);
    float masterVolume() const;
    int priority() const;
    /// A paused sound counts as playing.
    bool isPlaying() const;
    bool isPause() const { return m_isPause; }
    std::string clipName() const;

    void Update() override;
    /// A player that goes without ending its sound still leaves its limit lists.
    void OnDestroyed() override;

    /// The limit lists that it counts in, as its clip names them.
    Category clipCategory = Category::SE;
    std::string clipGroup;

private:
    void Setting(const AudioClipParameter& clipParameter, bool loopFlg, SoundPlayingInfo info);
    void Clear();
    void RemoveInformation();
    void StepFade();

    Ref<Object> m_syncTransform;
    bool m_isAttach = true;
    Ref<AudioSource> m_AudioSource;
    SoundPlayingInfo m_Information;
    bool m_isPause = false;
    float m_volume = 1;
    float m_nextVolume = 1;
    /// The seconds that the fade has left.
    float m_fadeTime = 0;
    FadeType m_fadeType = FadeType::None;
};

/// Drops the players that have ended.
void KeepPlaying(std::vector<Ref<SoundPlayer>>& players);

} // namespace SoundControl
