#pragma once

#include "foundation/sound/SoundManagerSettings.h"
#include "foundation/sound/SoundPlayer.h"

namespace SoundControl {

/// The players that count against one limit. When it is full the lowest-ranked gives way, and among equals the oldest.
class SoundPlayerList {
public:
    explicit SoundPlayerList(int limit) : m_playerLimit(limit) {}

    /// Whether a sound of that priority may play.
    bool Check(int priority);
    /// Stops a player if the list is full.
    void MakeRoom();
    void Add(const Ref<SoundPlayer>& player);

private:
    bool IsFull();

    int m_playerLimit;
    /// The highest-ranked first.
    std::vector<Ref<SoundPlayer>> m_Players;
};

/// Caps how many sounds of a category, and of a named group, play at once.
class SoundPlayLimitManager {
public:
    explicit SoundPlayLimitManager(const SoundManagerSettings& settings);

    /// Whether both of the clip's limits let it play.
    bool Check(const AudioClipParameter& clip);
    /// Counts a player that has just started, and stops those that it pushes out.
    void Add(const AudioClipParameter& clip, const Ref<SoundPlayer>& player);

private:
    std::vector<SoundPlayerList*> ListsOf(const AudioClipParameter& clip);

    std::map<Category, SoundPlayerList> m_CategoryPlayerList;
    std::map<std::string, SoundPlayerList> m_GroupPlayerList;
};

} // namespace SoundControl
