#pragma once

#include "foundation/Engine.h"

namespace SoundControl {
class SoundPlayer;
} // namespace SoundControl
class DebugGui;

/// The sound player of the test scene "Sound": every clip of the title and game sets, three to a row, with a button
/// for each way of playing it, and the players that are still alive with their volumes.
class SoundTest : public Component {
public:
    static constexpr int PerRow = 3;
    static constexpr auto TitleClips = "sound_clips_title";
    static constexpr auto GameClips = "sound_clips_game";

    size_t PlayerCount() const { return m_SoundPlayers.size(); }

protected:
    void Update() override;

private:
    DESCRIBED;

    Routine LoadSound();
    void ClipButtons(const std::string& name);
    void PlayerButtons(const Ref<SoundControl::SoundPlayer>& player);

    Ref<Object> m_soundActor;
    Ref<DebugGui> m_Gui;
    std::vector<Ref<SoundControl::SoundPlayer>> m_SoundPlayers;
    Vec2 m_soundClipScrollPosition{0};
    Vec2 m_soundPlayerScrollPosition{0};
};
