#include "foundation/sound/SoundPlayLimitManager.h"

#include "foundation/sound/SoundPlayer.h"

namespace SoundControl {
namespace {

/// None when that key has no limit.
template <class Lists, class Key>
auto ListOf(Lists& lists, const Key& key) -> decltype(&lists.begin()->second) {
    const auto found = lists.find(key);
    return found == lists.end() ? nullptr : &found->second;
}

} // namespace

SoundPlayLimitManager::SoundPlayLimitManager(const SoundManagerSettings& settings) {
    for (const auto& setting : settings.clipCategory) {
        m_CategoryPlayerList.emplace(setting.category, setting.limitCount);
    }
    for (const auto& setting : settings.clipGroups) {
        m_GroupPlayerList.emplace(setting.name, setting.limitCount);
    }
}

bool SoundPlayLimitManager::CheckCategory(Category category, int priority) const {
    const SoundPlayerList* list = ListOf(m_CategoryPlayerList, category);
    return !list || list->Check(priority);
}

bool SoundPlayLimitManager::CheckGroup(const std::string& name, int priority) const {
    const SoundPlayerList* list = ListOf(m_GroupPlayerList, name);
    return !list || list->Check(priority);
}

std::shared_ptr<SoundPlayerList::Data> SoundPlayLimitManager::AddCategory(Category category, int priority) {
    SoundPlayerList* list = ListOf(m_CategoryPlayerList, category);
    return list ? list->Add(priority) : m_noLinkData;
}

std::shared_ptr<SoundPlayerList::Data> SoundPlayLimitManager::AddGroup(const std::string& name, int priority) {
    SoundPlayerList* list = ListOf(m_GroupPlayerList, name);
    return list ? list->Add(priority) : m_noLinkData;
}

void SoundPlayLimitManager::RemoveLink(const SoundPlayer& player, SoundPlayerLink& link) {
    SoundPlayerList* categoryList = ListOf(m_CategoryPlayerList, player.clipCategory);
    if (categoryList && link.categoryPlayListData) categoryList->Remove(*link.categoryPlayListData);
    SoundPlayerList* groupList = player.clipGroup.empty() ? nullptr : ListOf(m_GroupPlayerList, player.clipGroup);
    if (groupList && link.groupPlayListData) groupList->Remove(*link.groupPlayListData);
    link.ClearLink();
}

} // namespace SoundControl
