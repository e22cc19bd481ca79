#include "foundation/sound/SoundSourceGroup.h"

namespace SoundControl {

void SoundSourceGroup::AddPlayer(Ref<SoundPlayer> player) {
    KeepPlaying(m_soundPlayers);
    m_soundPlayers.push_back(std::move(player));
}

std::vector<Ref<SoundPlayer>> SoundSourceGroup::soundPlayers() const {
    auto players = m_soundPlayers;
    KeepPlaying(players);
    return players;
}

Ref<SoundPlayer> SoundSourceGroup::lastSoundPlayer() const {
    const Ref<SoundPlayer> last = m_soundPlayers.empty() ? nullptr : m_soundPlayers.back();
    return last && last->isPlaying() ? last : nullptr;
}

void SoundSourceGroup::SetMasterVolume(float volume) {
    m_masterVolume = volume;
    for (const auto& player : soundPlayers()) {
        player->SetVolume(player->volume());
    }
}

void SoundSourceGroup::Stop() {
    for (const auto& player : soundPlayers()) {
        player->Stop();
    }
}

void SoundSourceGroup::Pause(bool pause) {
    for (const auto& player : soundPlayers()) {
        player->Pause(pause);
    }
}

void SoundSourceGroup::FadeInStart(float fadeTime, float startVolume) {
    for (const auto& player : soundPlayers()) {
        if (startVolume != PresentVolume) player->SetVolume(startVolume);
        player->FadeVolume(FadeType::VolumeChange, 1, fadeTime);
    }
}

void SoundSourceGroup::FadeOutStart(FadeType type, float fadeTime) {
    for (const auto& player : soundPlayers()) {
        player->FadeVolume(type, 0, fadeTime);
    }
}

void SoundSourceGroup::DuckingStart(float duckingTime, float nextVolume) {
    for (const auto& player : soundPlayers()) {
        player->FadeVolume(FadeType::VolumeChange, nextVolume, duckingTime);
    }
}

} // namespace SoundControl
