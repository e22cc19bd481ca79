#pragma once

#include "foundation/sound/SoundManagerSettings.h"
#include "foundation/sound/SoundPlayerList.h"

namespace SoundControl {

/// Caps how many sounds of a category, and of a named group, play at once. A category or group without a limit of
/// its own hands out one shared entry that counts nowhere.
class SoundPlayLimitManager {
public:
    explicit SoundPlayLimitManager(const SoundManagerSettings& settings);

    bool CheckCategory(Category category, int priority) const;
    bool CheckGroup(const std::string& name, int priority) const;
    std::shared_ptr<SoundPlayerList::Data> AddCategory(Category category, int priority);
    std::shared_ptr<SoundPlayerList::Data> AddGroup(const std::string& name, int priority);
    /// Takes the player's entries out of its lists, and clears them.
    void RemoveLink(const SoundPlayer& player, SoundPlayerLink& link);

private:
    std::shared_ptr<SoundPlayerList::Data> m_noLinkData = std::make_shared<SoundPlayerList::Data>(0);
    std::map<Category, SoundPlayerList> m_CategoryPlayerList;
    std::map<std::string, SoundPlayerList, std::less<>> m_GroupPlayerList;
};

} // namespace SoundControl
