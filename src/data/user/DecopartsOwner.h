#pragma once

#include "data/user/SlotTable.h"
#include "data/user/UserDecopartsData.h"

/// The decorations of one player, by unique id: what the own inventory and a visited player have in common.
class DecopartsOwner {
public:
    DecopartsList GetDecopartsDataAllList() const;
    std::shared_ptr<UserDecopartsData> GetDecopartsData(int uniqueID) const;
    DecopartsList GetDecopartsDataListWorldID(int worldId) const;
    DecopartsList GetDecopartsDataListWorldIDOnRegion(int worldId, AreaDefs::Region region) const;
    void ReplaceDecoparts(const std::vector<UserDecopartsData>& decorations);

    SlotTable<UserDecopartsData> DecopartsDictionary;
};
