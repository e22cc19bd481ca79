#include "foundation/sound/SoundPlayLimitManager.h"

namespace SoundControl {

bool SoundPlayerList::Check(int priority) {
    return !IsFull() || (!m_Players.empty() && m_Players.back()->priority() >= priority);
}

void SoundPlayerList::MakeRoom() {
    if (IsFull() && !m_Players.empty()) m_Players.back()->Stop();
}

void SoundPlayerList::Add(const Ref<SoundPlayer>& player) {
    MakeRoom();
    const auto priorityOf = [](const Ref<SoundPlayer>& other) { return other->priority(); };
    m_Players.insert(std::ranges::lower_bound(m_Players, player->priority(), {}, priorityOf), player);
}

bool SoundPlayerList::IsFull() {
    KeepPlaying(m_Players);
    return std::ssize(m_Players) == m_playerLimit;
}

SoundPlayLimitManager::SoundPlayLimitManager(const SoundManagerSettings& settings) {
    for (const auto& setting : settings.clipCategory) {
        m_CategoryPlayerList.emplace(setting.category, setting.limitCount);
    }
    for (const auto& setting : settings.clipGroups) {
        m_GroupPlayerList.emplace(setting.name, setting.limitCount);
    }
}

bool SoundPlayLimitManager::Check(const AudioClipParameter& clip) {
    return std::ranges::all_of(ListsOf(clip), [&clip](SoundPlayerList* list) { return list->Check(clip.priopity); });
}

void SoundPlayLimitManager::Add(const AudioClipParameter& clip, const Ref<SoundPlayer>& player) {
    for (SoundPlayerList* list : ListsOf(clip)) {
        list->Add(player);
    }
}

std::vector<SoundPlayerList*> SoundPlayLimitManager::ListsOf(const AudioClipParameter& clip) {
    std::vector<SoundPlayerList*> lists;
    if (m_CategoryPlayerList.contains(clip.clipCategory)) lists.push_back(&m_CategoryPlayerList.at(clip.clipCategory));
    if (m_GroupPlayerList.contains(clip.clipGroup)) lists.push_back(&m_GroupPlayerList.at(clip.clipGroup));
    return lists;
}

} // namespace SoundControl
