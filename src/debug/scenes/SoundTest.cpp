/*
 * Draws a sound test anew in each update: a load button, play buttons for each clip, controls for
 * each player and two volume sliders. The player that a play button returns goes into
 * m_SoundPlayers and is listed there until its reference turns empty. All but the load button
 * waits until both packs hold clips, so loading comes first.
 */
#include "debug/scenes/SoundTest.h"

#include "debug/gui/DebugGui.h"
#include "engine/scene/Describe.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundPlayer.h"
#include "net/content/ResourceManager.h"

DESCRIBE(SoundTest, Component) {
    FIELD(m_soundActor);
    FIELD(m_Gui);
}

using SoundControl::Category;
using SoundControl::FadeType;
using SoundControl::Se3DType;
using SoundControl::SoundManager;

namespace {

constexpr float ClipListHeight = 290;
constexpr float PlayerListHeight = 150;
constexpr float FadeSeconds = 2;
constexpr float GroupFadeSeconds = 1;
constexpr float CrossFadeSeconds = 1;

std::vector<std::string> ClipsOf(const std::string& pack) {
    std::vector<std::string> names;
    // Without a resource manager the result is empty, which Update treats like a pack that is not
    // loaded.
    if (const auto& resources = ResourceManager::Instance()) {
        for (const auto& clip : resources->GetResources(pack)) {
            if (clip) names.push_back(clip->Name());
        }
    }
    return names;
}

} // namespace

Routine SoundTest::LoadSound() {
    const auto& sound = SoundManager::Instance();
    if (!sound) co_return;
    // Each step is awaited before the next begins, so the settings come before the clips.
    co_await sound->LoadSettingData();
    co_await sound->LoadSoundData(TitleClips, true);
    co_await sound->LoadSoundData(GameClips, false);
}

void SoundTest::Update() {
    // Runs before anything is drawn, because PlayerButtons reads the clip name from its player
    // without testing it first.
    std::erase_if(m_SoundPlayers, [](const auto& player) { return !player; });
    if (!m_Gui) return;
    m_Gui->Begin();
    if (m_Gui->Button("LoadSound")) StartRoutine(LoadSound());
    // Asked again in each pass, so the lists appear by themselves once both packs have clips.
    const std::vector<std::string> title = ClipsOf(TitleClips);
    const std::vector<std::string> game = ClipsOf(GameClips);
    if (!title.empty() && !game.empty()) {
        m_Gui->BeginScrollView(m_soundClipScrollPosition, ClipListHeight);
        m_Gui->BeginColumns(PerRow);
        for (const auto* clips : {&title, &game}) {
            for (const std::string& name : *clips) {
                ClipButtons(name);
            }
        }
        m_Gui->EndColumns();
        m_Gui->EndScrollView();

        m_Gui->BeginScrollView(m_soundPlayerScrollPosition, PlayerListHeight);
        m_Gui->BeginColumns(PerRow);
        // Walks a copy, so the loop does not depend on m_SoundPlayers staying unchanged while the
        // buttons act.
        for (const auto& player : std::vector(m_SoundPlayers)) {
            PlayerButtons(player);
        }
        m_Gui->EndColumns();
        m_Gui->EndScrollView();

        if (const auto& sound = SoundManager::Instance()) {
            m_Gui->Label("MasterVolumeBGM");
            // The slider starts from the current volume and its answer goes straight back, so a
            // drag takes effect in the same pass.
            sound->SetBgmVolume(m_Gui->Slider(sound->BgmVolume(), 0, 1));
            m_Gui->Label("MasterVolumeSE");
            sound->SetSeVolume(m_Gui->Slider(sound->SeVolume(), 0, 1));
        }
    }
    m_Gui->End();
}

void SoundTest::ClipButtons(const std::string& name) {
    const auto& sound = SoundManager::Instance();
    m_Gui->BeginGroup(name);
    // Stays empty unless a button was pressed in this pass and its call returned a player; only
    // then is something added to the list below.
    Ref<SoundControl::SoundPlayer> played;
    if (m_Gui->Button("Play(BGM)")) played = sound->BgmPlay(name, CrossFadeSeconds);
    if (m_Gui->Button("Play(JINGLE)")) played = sound->JinglePlay(name);
    if (m_Gui->Button("Play(VOICE)")) played = sound->VoicePlay(name);
    if (m_Gui->Button("Play(SYSTEM)")) played = sound->SystemPlay(name);
    if (m_Gui->Button("Play(SE)")) played = sound->SePlay(name, false);
    // The 3D calls need an actor to play on, so without one their buttons are left out.
    if (m_soundActor) {
        if (m_Gui->Button("Play3D(ActorSync)")) played = sound->Se3DPlay(*m_soundActor, name, Se3DType::Sync);
        if (m_Gui->Button("Play3D(ActorAsync)")) played = sound->Se3DPlay(*m_soundActor, name, Se3DType::Async);
        if (m_Gui->Button("Play3D(Attach)")) played = sound->Se3DPlay(*m_soundActor, name, Se3DType::Attach);
    }
    m_Gui->EndGroup();
    if (played) m_SoundPlayers.push_back(played);
}

void SoundTest::PlayerButtons(const Ref<SoundControl::SoundPlayer>& player) {
    const auto& sound = SoundManager::Instance();
    m_Gui->BeginGroup(player->clipName());
    if (m_Gui->Button("Stop")) player->Stop();
    if (m_Gui->Button("FadeIn(Player)")) player->FadeVolume(FadeType::VolumeChange, 1, FadeSeconds);
    if (m_Gui->Button("FadeOut(Player)")) player->FadeVolume(FadeType::VolumeChange, 0, FadeSeconds);
    if (m_Gui->Button("FadeStop(Player)")) player->FadeVolume(FadeType::Stop, 0, FadeSeconds);
    // The group buttons act on the whole SE category and not just on this player. FadeOut and
    // FadeStop differ only in the last argument.
    if (m_Gui->Button("FadeIn(Group)")) sound->FadeIn(Category::SE, GroupFadeSeconds, 0);
    if (m_Gui->Button("FadeOut(Group)")) sound->FadeOut(Category::SE, GroupFadeSeconds, false);
    if (m_Gui->Button("FadeStop(Group)")) sound->FadeOut(Category::SE, GroupFadeSeconds, true);
    // Tested again after the buttons, as a call such as Stop may have emptied the reference; the
    // volume slider is then left out.
    if (player) {
        m_Gui->Label("SoundVolume");
        player->SetVolume(m_Gui->Slider(player->volume(), 0, 1));
    }
    m_Gui->EndGroup();
}
