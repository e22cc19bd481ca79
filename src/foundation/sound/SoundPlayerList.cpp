#include "foundation/sound/SoundPlayerList.h"

#include "foundation/sound/SoundPlayer.h"
#include "foundation/sound/SoundSourceGroup.h"

namespace SoundControl {

void SoundPlayerList::Data::Stop() {
    if (m_player) m_player->Stop();
}

void SoundPlayerList::Data::AddPrevPlayer(const std::shared_ptr<Data>& data) {
    data->prevPlayer = prevPlayer;
    data->nextPlayer = shared_from_this();
    if (prevPlayer) prevPlayer->nextPlayer = data;
    prevPlayer = data.get();
}

bool SoundPlayerList::Check(int priority) const {
    return !IsFull() || (m_tail && m_tail->priority() >= priority);
}

std::shared_ptr<SoundPlayerList::Data> SoundPlayerList::Add(int priority) {
    if (IsFull() && m_tail) {
        const std::shared_ptr<Data> evicted = Owning(*m_tail);
        evicted->Stop();
        // Its player may have gone without leaving.
        Remove(*evicted);
    }
    auto entry = std::make_shared<Data>(priority);
    entry->m_isListed = true;
    Data* before = m_root.get();
    while (before && before->priority() < priority)
        before = before->nextPlayer.get();
    if (!before) {
        entry->prevPlayer = m_tail;
        (m_tail ? m_tail->nextPlayer : m_root) = entry;
        m_tail = entry.get();
    } else {
        const bool isFirst = before == m_root.get();
        before->AddPrevPlayer(entry);
        if (isFirst) m_root = entry;
    }
    ++m_playerCount;
    return entry;
}

void SoundPlayerList::Remove(Data& entry) {
    if (!entry.m_isListed) return;
    const std::shared_ptr<Data> keep = Owning(entry);
    if (&entry == m_tail) m_tail = entry.prevPlayer;
    if (entry.nextPlayer) entry.nextPlayer->prevPlayer = entry.prevPlayer;
    (entry.prevPlayer ? entry.prevPlayer->nextPlayer : m_root) = entry.nextPlayer;
    entry.prevPlayer = nullptr;
    entry.nextPlayer = nullptr;
    entry.m_isListed = false;
    --m_playerCount;
}

void SoundPlayerLink::Initialize(const Ref<SoundPlayer>& player) {
    categoryPlayListData->Initialize(player);
    groupPlayListData->Initialize(player);
}

void SoundPlayerLink::ClearLink() {
    categoryPlayListData = nullptr;
    groupPlayListData = nullptr;
}

SoundPlayingInfo::SoundPlayingInfo(SoundSourceGroup& group, std::shared_ptr<SoundPlayerList::Data> categoryEntry,
                                   std::shared_ptr<SoundPlayerList::Data> groupEntry)
    : soundSourceGroup(group), soundPlayerLink{std::move(categoryEntry), std::move(groupEntry)} {}

} // namespace SoundControl
