#include "foundation/sound/SoundManager.h"

#include "data/user/MyData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserProfileData.h"
#include "engine/assets/DataAsset.h"
#include "engine/scene/Describe.h"
#include "foundation/DebugCommon.h"
#include "net/content/ResourceManager.h"

DESCRIBE(SoundControl::SoundManager, Component) {}

namespace SoundControl {
namespace {

constexpr const char* SettingsName = "sound_settings";
constexpr const char* PresetFolder = "PresetData";

bool IsSwitchedOn(Category category) {
    if (category == Category::SYSTEM || !UserDataManager::isExist()) return true;
    const bool isEffect = category == Category::SE || category == Category::SE_3D;
    return isEffect ? MyProfile().GetUserDataSeSetting() : MyProfile().GetUserDataBgmSetting();
}

FadeType FadeOutType(bool isStop) {
    return isStop ? FadeType::Stop : FadeType::VolumeChange;
}

Routine LoadPack(std::string name, bool isBuiltIn) {
    const Ref<ResourceManager> resources = ResourceManager::Instance();
    if (!resources) co_return;
    const auto load = isBuiltIn ? resources->LoadBuildInResouce(ResourceCategory::SoundData, PresetFolder, name)
                                : resources->LoadResource(ResourceCategory::SoundData, name);
    co_await Until([&load] { return load.isDone() || load.isFailed(); });
    if (load.isFailed()) DebugCommon::LogWarning("cannot load the sounds '" + name + "'");
}

} // namespace

Routine SoundManager::LoadSettingData() {
    co_await LoadPack(SettingsName, true);
    if (const auto document = FindAsset<DataAsset>(SettingsName)) {
        Binder binder(GetObject(), SettingsName);
        ReadField(document->Content(), m_settingFile, binder);
        if (!m_playingLimitManager) m_playingLimitManager.emplace(*m_settingFile);
        LoadBgmVolumeFromSettingData();
        LoadSeVolumeFromSettingData();
    }
    co_await NextFrame();
}

Routine SoundManager::LoadSoundData(std::string soundAsset, bool isPresetData) {
    m_HasAskedForSounds = true;
    ++m_isLoadSoundAssetNum;
    Guard pending = Finally([this] { --m_isLoadSoundAssetNum; });
    co_await LoadPack(soundAsset.empty() ? soundDefaultAssetName : soundAsset, isPresetData);
    pending.Release();
    co_await NextFrame();
}

void SoundManager::SetBgmVolume(float volume) {
    Group(Category::BGM).SetMasterVolume(volume);
    Group(Category::JINGLE).SetMasterVolume(volume);
}

void SoundManager::SetVoiceVolume(float volume) {
    Group(Category::VOICE).SetMasterVolume(volume);
}

void SoundManager::SetSeVolume(float volume) {
    for (const Category category : {Category::SYSTEM, Category::SE, Category::SE_3D}) {
        Group(category).SetMasterVolume(volume);
    }
}

void SoundManager::LoadBgmVolumeFromSettingData() {
    if (m_settingFile) SetBgmVolume(m_settingFile->BgmVolume);
}

void SoundManager::LoadSeVolumeFromSettingData() {
    if (m_settingFile) SetSeVolume(m_settingFile->SeVolume);
}

Ref<SoundPlayer> SoundManager::BgmPlay(std::string_view soundName, float crossFadeTime) {
    const Ref<SoundPlayer> newest = Group(Category::BGM).lastSoundPlayer();
    if (!IsSwitchedOn(Category::BGM) || (newest && newest->clipName() == soundName)) return {};
    BgmFadeOut(crossFadeTime, true);
    const Ref<SoundPlayer> player = Play(Category::BGM, soundName, true);
    FadeIn(player, crossFadeTime, 0);
    return player;
}

Ref<SoundPlayer> SoundManager::SePlay(std::string_view cueName, bool loopFlag) {
    return Play(Category::SE, cueName, loopFlag);
}

Ref<SoundPlayer> SoundManager::Se3DPlay(Object& guideObject, std::string_view cueName, Se3DType type) {
    const std::optional<AudioClipParameter> clip = GetAudioClipData(Category::SE_3D, cueName);
    if (!clip) return {};
    std::optional<SoundPlayingInfo> info = CreateSoundPlayerInfo(*clip, Category::SE_3D);
    if (!info) return {};
    const bool isAttach = type == Se3DType::Attach;
    const Ref<Object> carrier = isAttach ? Ref<Object>(guideObject) : Object::Create("SoundActor");
    if (!isAttach) carrier->SetWorldPosition(guideObject.WorldPosition());
    const Ref<SoundPlayer> player = carrier->Add<SoundPlayer>();
    player->Play3D(*clip, false, type == Se3DType::Sync ? &guideObject : nullptr, isAttach, std::move(*info));
    return player;
}

void SoundManager::Stop(const Ref<SoundPlayer>& soundPlayer) {
    if (soundPlayer) soundPlayer->Stop();
}

void SoundManager::Pause(const Ref<SoundPlayer>& soundPlayer, bool pause) {
    if (soundPlayer) soundPlayer->Pause(pause);
}

void SoundManager::FadeIn(const Ref<SoundPlayer>& soundPlayer, float time, float startVolume) {
    if (!soundPlayer) return;
    soundPlayer->SetVolume(startVolume);
    soundPlayer->FadeVolume(FadeType::VolumeChange, 1, time);
}

void SoundManager::FadeOut(const Ref<SoundPlayer>& soundPlayer, float time, bool isStop) {
    if (soundPlayer) soundPlayer->FadeVolume(FadeOutType(isStop), 0, time);
}

void SoundManager::FadeIn(Category sourceId, float time, float startVolume) {
    Group(sourceId).FadeInStart(time, startVolume);
}

void SoundManager::FadeOut(Category sourceId, float time, bool isStop) {
    Group(sourceId).FadeOutStart(FadeOutType(isStop), time);
}

void SoundManager::StopAll() {
    BgmStop();
    SeStop();
    Se3DStop();
    JingleStop();
    VoiceStop();
}

std::optional<AudioClipParameter> SoundManager::GetAudioClipData(Category category, std::string_view cueName) {
    if (!m_playingLimitManager || cueName.empty() || !IsSwitchedOn(category)) return std::nullopt;
    const AssetPtr<SoundClip> sound = FindAsset<SoundClip>(cueName);
    if (!sound) {
        const auto [name, isNew] = m_MissingCues.emplace(cueName);
        if (isNew) DebugCommon::LogWarning("there is no sound '" + *name + "'");
        return std::nullopt;
    }
    return m_settingFile->ParameterOf(sound);
}

std::optional<SoundPlayingInfo> SoundManager::CreateSoundPlayerInfo(const AudioClipParameter& clip, Category category) {
    if (!m_playingLimitManager) return std::nullopt;
    SoundPlayLimitManager& limits = *m_playingLimitManager;
    if (!limits.CheckCategory(clip.clipCategory, clip.priopity) || !limits.CheckGroup(clip.clipGroup, clip.priopity)) {
        return std::nullopt;
    }
    auto categoryEntry = limits.AddCategory(clip.clipCategory, clip.priopity);
    auto groupEntry = limits.AddGroup(clip.clipGroup, clip.priopity);
    return SoundPlayingInfo(Group(category), std::move(categoryEntry), std::move(groupEntry));
}

void SoundManager::RemoveLink(const SoundPlayer& soundPlayer, SoundPlayerLink& link) {
    if (m_playingLimitManager) m_playingLimitManager->RemoveLink(soundPlayer, link);
}

Ref<SoundPlayer> SoundManager::Play(Category category, std::string_view cueName, bool loop) {
    const std::optional<AudioClipParameter> clip = GetAudioClipData(category, cueName);
    if (!clip) return {};
    std::optional<SoundPlayingInfo> info = CreateSoundPlayerInfo(*clip, category);
    if (!info) return {};
    const Ref<SoundPlayer> player = GetObject().Add<SoundPlayer>();
    player->Play(*clip, loop, std::move(*info));
    return player;
}

} // namespace SoundControl
