#include "foundation/sound/SoundPlayer.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundManagerSettings.h"
#include "foundation/sound/SoundSourceGroup.h"

namespace SoundControl {

void SoundPlayer::Play(const AudioClipParameter& clipParameter, bool loopFlg, SoundPlayingInfo info) {
    Setting(clipParameter, loopFlg, std::move(info));
    m_AudioSource->spatialBlend = 0;
}

void SoundPlayer::Play3D(const AudioClipParameter& clipParameter, bool loop, Ref<Object> syncTransform, bool isAttach,
                         SoundPlayingInfo info) {
    Setting(clipParameter, loop, std::move(info));
    m_AudioSource->spatialBlend = clipParameter.spatialBlendIn3D;
    m_isAttach = isAttach;
    m_syncTransform = syncTransform;
}

void SoundPlayer::Setting(const AudioClipParameter& clipParameter, bool loopFlg, SoundPlayingInfo info) {
    m_Information = std::move(info);
    m_AudioSource = GetObject().Add<AudioSource>();
    m_AudioSource->clip = clipParameter.audioClip;
    m_AudioSource->loop = loopFlg;
    m_AudioSource->priority = clipParameter.priopity;
    clipCategory = clipParameter.clipCategory;
    clipGroup = clipParameter.clipGroup;
    m_Information.Initialize(this);
    if (clipParameter.se3DParameter.size() >= 2) {
        const auto& space = clipParameter.se3DParameter.front();
        m_AudioSource->rolloff = space.mode;
        m_AudioSource->minDistance = space.minDistance;
        m_AudioSource->maxDistance = space.maxDistance;
    }
    SetVolume(1);
    m_AudioSource->Play();
    if (m_Information.soundSourceGroup) m_Information.soundSourceGroup->AddPlayer(this);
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
    Clear();
}

void SoundPlayer::Clear() {
    RemoveInformation();
    if (m_isAttach) {
        Destroy();
    } else {
        GetObject().Destroy();
    }
}

void SoundPlayer::RemoveInformation() {
    if (SoundManager::isExist()) SoundManager::Instance()->RemoveLink(*this, m_Information.soundPlayerLink);
}

void SoundPlayer::SetVolume(float volume) {
    m_volume = volume;
    if (m_AudioSource) m_AudioSource->SetVolume(masterVolume() * volume);
}

float SoundPlayer::masterVolume() const {
    const Ref<SoundSourceGroup>& group = m_Information.soundSourceGroup;
    return group ? group->masterVolume() : 1;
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
    if (!isPlaying()) return Clear();
    if (m_fadeType != FadeType::None) StepFade();
}

void SoundPlayer::OnDestroyed() {
    RemoveInformation();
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
