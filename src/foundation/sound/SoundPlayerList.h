#pragma once

#include "foundation/Engine.h"

#include <memory>

namespace SoundControl {

class SoundPlayer;
class SoundSourceGroup;

/// The players that count against one limit, in a chain from the highest-ranked (the smallest priority number) to
/// the lowest. When it is full the lowest-ranked gives way, and among equals the oldest.
class SoundPlayerList {
public:
    /// One player's place in the chain.
    class Data : public std::enable_shared_from_this<Data> {
    public:
        explicit Data(int priority) : m_priority(priority) {}

        int priority() const { return m_priority; }
        void Initialize(const Ref<SoundPlayer>& player) { m_player = player; }
        /// Stops its player, which then leaves its lists.
        void Stop();
        /// Links `data` in front of this entry.
        void AddPrevPlayer(const std::shared_ptr<Data>& data);

    private:
        friend class SoundPlayerList;

        Ref<SoundPlayer> m_player;
        int m_priority;
        bool m_isListed = false;
        Data* prevPlayer = nullptr;
        std::shared_ptr<Data> nextPlayer;
    };

    /// A limit of -1 is no limit.
    explicit SoundPlayerList(int limit) : m_playerLimit(limit) {}

    /// Whether a sound of that priority may play: when there is room, or when it ranks at least as high as the last.
    bool Check(int priority) const;
    /// The new entry, in front of those of equal priority. A full list first stops its last player.
    std::shared_ptr<Data> Add(int priority);
    /// An entry that is not in the chain any more is left alone.
    void Remove(Data& entry);

private:
    bool IsFull() const { return m_playerCount == m_playerLimit; }
    std::shared_ptr<Data> Owning(Data& entry) { return entry.prevPlayer ? entry.prevPlayer->nextPlayer : m_root; }

    int m_playerLimit;
    std::shared_ptr<Data> m_root;
    Data* m_tail = nullptr;
    int m_playerCount = 0;
};

/// A player's entries in the limit list of its category and in that of its group.
struct SoundPlayerLink {
    void Initialize(const Ref<SoundPlayer>& player);
    void ClearLink();

    std::shared_ptr<SoundPlayerList::Data> categoryPlayListData;
    std::shared_ptr<SoundPlayerList::Data> groupPlayListData;
};

/// What a new player is given: the group whose master volume it follows, and its places in the limit lists.
struct SoundPlayingInfo {
    SoundPlayingInfo() = default;
    SoundPlayingInfo(SoundSourceGroup& group, std::shared_ptr<SoundPlayerList::Data> categoryEntry,
                     std::shared_ptr<SoundPlayerList::Data> groupEntry);

    void Initialize(const Ref<SoundPlayer>& player) { soundPlayerLink.Initialize(player); }

    Ref<SoundSourceGroup> soundSourceGroup;
    SoundPlayerLink soundPlayerLink;
};

} // namespace SoundControl
