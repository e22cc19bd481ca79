/*
 * Turns a list of copies into table rows, one for each group. LoadData filters and groups the
 * copies, looks up the one that stands for each group and gives every row the same callbacks.
 */
#include "deco/menus/DecoPartsScroll.h"

#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "engine/scene/Describe.h"

DESCRIBE(DecoPartsScroll, TableView) {}

namespace {

/// The world of the player's own land; copies standing in another world stay listed as stored.
constexpr int MainWorld = 1;

// World 0 appears only in storage and world 1 only on the land, while a copy in world 2 passes
// both tests.
bool IsListed(const UserDecopartsData& decoration, bool isHavingData) {
    return isHavingData ? decoration.World != MainWorld : decoration.World != 0;
}

} // namespace

std::vector<DecoPartsScroll::EntryItemData> DecoPartsScroll::Group(const DecopartsList& dataList, bool isHavingData) {
    std::vector<EntryItemData> entries;
    for (const auto& decoration : dataList) {
        if (!IsListed(*decoration, isHavingData)) continue;
        const auto sameGroup = [&](const EntryItemData& entry) {
            return entry.Id == decoration->MasterId && (!isHavingData || entry.Level == decoration->Level);
        };
        const auto found = std::ranges::find_if(entries, sameGroup);
        if (found == entries.end()) {
            entries.push_back({decoration->MasterId, decoration->Level, decoration->UniqueId});
        } else {
            // The highest unique id marks the newest copy: 7, 12 and 9 in one group leave 12,
            // while the group keeps its place in the list.
            found->UniqueId = std::max(found->UniqueId, decoration->UniqueId);
        }
    }
    return entries;
}

void DecoPartsScroll::LoadData(const DecopartsList& dataList, DecoPartsItemData callbacks, bool isHavingData) {
    std::vector<DecoPartsItemData> rows;
    rows.reserve(dataList.size());
    for (const EntryItemData& entry : Group(dataList, isHavingData)) {
        DecoPartsItemData row = callbacks;
        row.UserDecoData = MyItems().GetDecopartsData(entry.UniqueId);
        row.IsHaving = isHavingData;
        // A group whose copy can no longer be found gets no row, so cells can rely on their data.
        if (row.UserDecoData) rows.push_back(std::move(row));
    }
    SetRows(std::move(rows));
}

void DecoPartsScroll::UpdateScrollItems() {
    InitializeContents();
    UpdateContents();
}

void DecoPartsScroll::Initialize() {
    SetRows({});
}
