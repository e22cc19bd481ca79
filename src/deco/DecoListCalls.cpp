/*
 * Each handler puts a server list in place of what the client holds: the holdings are cleared
 * first, unless HasLeftRowsOut() reports an incomplete answer, and then each row is written in.
 * After an incomplete answer, holdings without a row stay as they were.
 */
#include "deco/DecoListCalls.h"

#include "data/master/MasterDataManager.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserItemData.h"
#include "foundation/InGameDateTime.h"

namespace {

// Moves the last harvest back by `harvest_count_offset` intervals: at 600 seconds each, an offset
// of 3 sets the clock 1800 seconds earlier. An unreadable date counts as now, and without master
// data nothing is moved.
DateTime HarvestClockOf(const DecoRow& row) {
    const auto* master = Master().GetMasterDecopartsData(row.decoparts_id);
    const double interval = master ? master->HarvestAddingSpeed_s() : 0;
    return DateTime::Parse(row.last_harvest_date).value_or(GameNow()) -
           TimeSpan::FromSeconds(interval * row.harvest_count_offset);
}

} // namespace

void NetworkRequestDecoListGet::Perther(const Response& answer) {
    // A decoration left out keeps its place and its id, which the client must not give to another.
    if (!HasLeftRowsOut()) MyItems().ClearUserDecopartsData();
    for (const DecoRow& row : answer.DecoList) {
        MyItems().RestoreUserDecopartsData(row.decoparts_id, row.id, row.world_id, AreaDefs::Region(row.region),
                                           row.reversal != 0, row.position_x, row.position_y, row.level, 0,
                                           HarvestClockOf(row).ToString("yyyy-MM-dd HH:mm:ss"));
    }
}

std::optional<NWCrystalGet::Row> NWCrystalGet::Row::Held(int id) {
    // MyItems() is asked only once the user data exists.
    if (!UserDataManager::isExist()) return std::nullopt;
    const UserCrystalData* held = MyItems().GetCrystalData(id);
    if (!held) return std::nullopt;
    return Row{.crystal_id = id, .crystal_num = held->Num()};
}

void NetworkRequestCrystalGet::Perther(const Response& answer) {
    if (!HasLeftRowsOut()) MyItems().Initialize_Crystal();
    for (const NWCrystalGet::Row& row : answer.CrystalList) {
        MyItems().SetCrystalData(row.crystal_id, row.crystal_num);
    }
}

void NetworkRequestFieldListGet::Perther(const Response& answer) {
    if (!HasLeftRowsOut()) MyBoard().ClearFieldOwnership();
    for (const int mapId : answer.field_list) {
        MyBoard().AddFieldOwnership(mapId);
    }
}
