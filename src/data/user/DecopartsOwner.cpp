/*
 * Answers queries about one player's decorations from a single table keyed by unique id: all of
 * them, one by id, or those matching a world and region. ReplaceDecoparts swaps the whole content
 * for a new list.
 */
#include "data/user/DecopartsOwner.h"

DecopartsList DecopartsOwner::GetDecopartsDataAllList() const {
    return DecopartsDictionary.Values();
}

std::shared_ptr<UserDecopartsData> DecopartsOwner::GetDecopartsData(int uniqueID) const {
    return DecopartsDictionary.Find(uniqueID);
}

DecopartsList DecopartsOwner::GetDecopartsDataListWorldID(int worldId) const {
    return DecopartsDictionary.Where([&](const UserDecopartsData& copy) { return copy.World == worldId; });
}

DecopartsList DecopartsOwner::GetDecopartsDataListWorldIDOnRegion(int worldId, AreaDefs::Region region) const {
    return DecopartsDictionary.Where(
        [&](const UserDecopartsData& copy) { return copy.World == worldId && copy.Region == region; });
}

void DecopartsOwner::ReplaceDecoparts(const std::vector<UserDecopartsData>& decorations) {
    // Clearing first drops copies that the new list lacks; an empty list therefore leaves no
    // decorations.
    DecopartsDictionary.Clear();
    for (const UserDecopartsData& copy : decorations) {
        DecopartsDictionary.Put(copy.UniqueId, copy);
    }
}
