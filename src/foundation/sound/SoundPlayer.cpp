#include "foundation/sound/SoundPlayer.h"

#include "foundation/sound/SoundManagerSettings.h"
#include "foundation/sound/SoundSourceGroup.h"

namespace SoundControl {

void SoundPlayer::Play(const AudioClipParameter& clipParameter, bool loopFlg, SoundSourceGroup& group) {
    AudioClipParameter flat = clipParameter;
    flat.spatialBlendIn3D = 0;
    Play3D(flat, loopFlg, nullptr, true, group);
}

void SoundPlayer::Play3D(const AudioClipParameter& clipParameter, bool loop, Ref<Object> syncTransform, bool isAttach,
                         SoundSourceGroup& group) {
    m_syncTransform = syncTransform;
    m_isAttach = isAttach;
    m_Group = group;
    m_AudioSource = GetObject().Add<AudioSource>();
    m_AudioSource->clip = clipParameter.audioClip;
    m_AudioSource->loop = loop;
    m_AudioSource->priority = clipParameter.priopity;
    m_AudioSource->spatialBlend = clipParameter.spatialBlendIn3D;
    if (clipParameter.se3DParameter.size() >= 2) {
        const auto& space = clipParameter.se3DParameter.front();
        m_AudioSource->rolloff = space.mode;
        m_AudioSource->minDistance = space.minDistance;
        m_AudioSource->maxDistance = space.maxDistance;
    }
    SetVolume(1);
    m_AudioSource->Play();
    group.AddPlayer(this);
}

void SoundPlayer::FadeVolume(FadeType type, float volume, float time) {
    m_fadeType = type;
    m_nextVolume = volume;
    m_fadeTime = time;
    if (type == FadeType::Stop && volume == m_volume) Stop();
}

void SoundPlayer::Pause(bool flag) {
    m_isPause = flag;
    if (m_AudioSource) m_AudioSource->SetPaused(flag);
}

void SoundPlayer::Stop() {
    if (m_AudioSource) m_AudioSource->Stop();
    if (m_isAttach) {
        Destroy();
    } else {
        GetObject().Destroy();
    }
}

void SoundPlayer::SetVolume(float volume) {
    m_volume = volume;
    if (m_AudioSource) m_AudioSource->SetVolume(masterVolume() * volume);
}

float SoundPlayer::masterVolume() const {
    return m_Group ? m_Group->masterVolume() : 1;
}

int SoundPlayer::priority() const {
    return m_AudioSource->priority;
}

bool SoundPlayer::isPlaying() const {
    return m_AudioSource && m_AudioSource->IsPlaying();
}

std::string SoundPlayer::clipName() const {
    return m_AudioSource->clip->Name();
}

void SoundPlayer::Update() {
    if (m_syncTransform) {
        GetObject().SetWorldPosition(m_syncTransform->WorldPosition());
        GetObject().SetWorldRotation(m_syncTransform->WorldRotation());
    }
    if (!isPlaying()) return Stop();
    if (m_fadeType != FadeType::None) StepFade();
}

void SoundPlayer::OnDestroyed() {
    if (m_AudioSource) m_AudioSource->Destroy();
}

void SoundPlayer::StepFade() {
    const float step = Time::Delta();
    if (step < m_fadeTime) {
        SetVolume(Lerp(m_volume, m_nextVolume, step / m_fadeTime));
        m_fadeTime -= step;
        return;
    }
    SetVolume(m_nextVolume);
    if (std::exchange(m_fadeType, FadeType::None) == FadeType::Stop) Stop();
}

void KeepPlaying(std::vector<Ref<SoundPlayer>>& players) {
    std::erase_if(players, [](const Ref<SoundPlayer>& player) { return !player || !player->isPlaying(); });
}

} // namespace SoundControl
