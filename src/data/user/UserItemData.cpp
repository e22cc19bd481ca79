/*
 * Keeps the stocks of board items, crystals, event points and outfit parts as lists of records
 * found by master id. A gain creates a missing record, and spending lowers its count but leaves
 * the record in place. Crystals alone must be known to the master tables to get a new record. The
 * seeds and placeholders are set up first, and LoadData then replaces lists with the stored ones;
 * decorations are saved and loaded under a key of their own.
 */
#include "data/user/UserItemData.h"

#include "data/master/records/MasterCordeData.h"
#include "data/user/Counts.h"
#include "data/user/FindMaster.h"
#include "data/user/Search.h"
#include "data/user/SettingsStoreUtils.h"

namespace {

constexpr auto ItemKey = "itemData";
constexpr auto DecopartsKey = "itemDecoparts";

using UserDecopartsDataArray = SettingsStoreUtils::StoredArray<UserDecopartsData>;

struct IdRange {
    int first;
    int last;
};

// The items that the lists show even when the player has none.
constexpr IdRange SeedBoardItems[] = {{100011, 100018}, {100021, 100041}, {100052, 100055}};
constexpr IdRange SeedCrystals[] = {{400001, 400007}, {410001, 410003}, {410006, 410010}, {420001, 420008}};

constexpr int PlaceholderParts[] = {6000001, 6000002, 6000003, 6000004};

// Makes one record for each id, with both ends of a range included: {400001, 400007} gives seven.
// Ids in the gaps between ranges get none.
template <class Record>
std::vector<Record> EmptyStocks(std::span<const IdRange> ranges) {
    std::vector<Record> stocks;
    for (const IdRange& range : ranges) {
        for (int id = range.first; id <= range.last; ++id) {
            stocks.emplace_back().MasterId = id;
        }
    }
    return stocks;
}

// A record already held is returned without asking the tables; only a new one needs a master's
// row. Null means the id is unknown, so callers must check.
UserCrystalData* FindOrInsertCrystal(UserItemData& items, int masterId) {
    if (UserCrystalData* crystal = items.GetCrystalData(masterId)) return crystal;
    if (!FindMaster(&MasterDataManager::GetMasterCrystalData, masterId)) return nullptr;
    return &items.Crystals.emplace_back(masterId, 0);
}

} // namespace

// Replaces the whole list, so stored or loaded counts have to come after it.
void UserItemData::Initialize_BoardItem() {
    BoardItems = EmptyStocks<UserBoardItemData>(SeedBoardItems);
}

void UserItemData::Initialize_Crystal() {
    Crystals = EmptyStocks<UserCrystalData>(SeedCrystals);
}

void UserItemData::CreateDummyDataAvatarParts() {
    const std::vector<int> firstParts = FindMaster(&MasterDataManager::GetMasterCordeUseInitRegIdListAll);
    // Without first parts in the tables, the placeholders are not given either.
    if (firstParts.empty()) return;
    for (const int id : firstParts) {
        AddAvatarPartsData(id, true);
    }
    // An id that was also among the first parts is not added twice, as AddAvatarPartsData refuses
    // a part already owned.
    for (const int id : PlaceholderParts) {
        AddAvatarPartsData(id, true);
    }
}

void UserItemData::SaveData() const {
    SettingsStoreUtils::SetObject(ItemKey, *this);
    // The decorations are not among this class's FIELDS, so the object above does not contain
    // them.
    SettingsStoreUtils::SetOwnedObject(DecopartsKey, UserDecopartsDataArray{DecopartsDictionary.Copies()});
}

void UserItemData::LoadData() {
    auto stored = SettingsStoreUtils::GetObject<UserItemData>(ItemKey);
    // With no stored items the decorations are not read either, and everything stays as it was set
    // up.
    if (!stored) return;
    BoardItems = std::move(stored->BoardItems);
    Crystals = std::move(stored->Crystals);
    Avatars = std::move(stored->Avatars);

    const auto decorations = SettingsStoreUtils::GetObject<UserDecopartsDataArray>(DecopartsKey);
    // If only the decorations are missing from the store, the current ones stay.
    if (decorations) ReplaceDecoparts(decorations->Array);
}

UserBoardItemData* UserItemData::GetBoardItem(int masterID) {
    return FindBy(BoardItems, &UserBoardItemData::MasterId, masterID);
}

// An item without a record and one used up both give 0.
int UserItemData::GetBoardItemNum(int masterID) const {
    const UserBoardItemData* item = FindBy(BoardItems, &UserBoardItemData::MasterId, masterID);
    return item ? item->Num : 0;
}

// With 95 held, a gain of 10 would pass the cap of 99, so 95 stays and is returned.
int UserItemData::AddBoardItem(int masterID, int num) {
    if (UserBoardItemData* item = GetBoardItem(masterID))
        return item->Num = AddWithinCap(item->Num, num, NumMaxBoardItem);
    InsertBoardItem(masterID, num);
    return 0;
}

void UserItemData::RestoreBoardItem(int masterID, int num) {
    // The insert finds or creates the record, so its result is never null; the count is then
    // overwritten, and 120 becomes 99.
    InsertBoardItem(masterID, 0)->Num = ClampCount(num, NumMaxBoardItem);
}

// A record already held is returned unchanged and num is ignored, which is why AddBoardItem raises
// an existing count itself.
UserBoardItemData* UserItemData::InsertBoardItem(int masterID, int num) {
    if (UserBoardItemData* item = GetBoardItem(masterID)) return item;
    return &BoardItems.emplace_back(UserBoardItemData{.MasterId = masterID, .Num = ClampCount(num)});
}

// Returns what is left. Using the last one and having none both give 0, so a caller that must tell
// them apart checks the count first.
int UserItemData::UseBoardItem(int masterID) {
    UserBoardItemData* item = GetBoardItem(masterID);
    if (!item || item->Num <= 0) return 0;
    return item->Num = ClampCount(item->Num - 1, NumMaxBoardItem);
}

UserCrystalData* UserItemData::GetCrystalData(int masterID) {
    return FindBy(Crystals, &UserCrystalData::MasterId, masterID);
}

int UserItemData::GetCrystalNum(int masterID) const {
    const UserCrystalData* crystal = FindBy(Crystals, &UserCrystalData::MasterId, masterID);
    return crystal ? crystal->Num() : 0;
}

// A missing record counts as 0 and is created by SetCrystalData. A refused gain writes the old
// count back, and the result is null for an id that the tables lack.
UserCrystalData* UserItemData::AddCrystalData(int masterID, int num) {
    return SetCrystalData(masterID, AddWithinCap(GetCrystalNum(masterID), num, NumMaxCrystal));
}

UserCrystalData* UserItemData::SetCrystalData(int masterID, int num) {
    UserCrystalData* crystal = FindOrInsertCrystal(*this, masterID);
    if (crystal) crystal->SetNum(ClampCount(num, NumMaxCrystal));
    return crystal;
}

void UserItemData::DeleteCrystalData(int masterID, int num) {
    UserCrystalData* crystal = GetCrystalData(masterID);
    // Widened to 64 bits so that the subtraction cannot overflow. The record stays in the list, so
    // pointers to it still hold.
    if (crystal) crystal->SetNum(ClampCount(std::int64_t{crystal->Num()} - num));
}

UserEventPointData* UserItemData::GetEventPointData(int masterID) {
    return FindBy(EventPoints, &UserEventPointData::MasterId, masterID);
}

UserEventPointData* UserItemData::AddEventPointData(int masterID, int num) {
    UserEventPointData* points = GetEventPointData(masterID);
    if (!points) return &EventPoints.emplace_back(UserEventPointData{masterID, num});
    // Here a gain past the cap is cut, not refused: 999,999,990 plus 20 gives 999,999,999.
    points->Num = static_cast<int>(std::min<std::int64_t>(WideSum(points->Num, num), NumMaxEventPoint));
    return points;
}

void UserItemData::DeleteEventPointData(int masterID, int num) {
    UserEventPointData* points = GetEventPointData(masterID);
    if (points) points->Num = ClampCount(std::int64_t{points->Num} - num);
}

// A part given up keeps its record with a count of 0. By default that reads as null; with
// inPossession false the record itself is returned.
UserAvatarItemData* UserItemData::GetAvatarPartsData(int masterID, bool inPossession) {
    UserAvatarItemData* part = FindBy(Avatars, &UserAvatarItemData::MasterId, masterID);
    return part && inPossession && part->Num == 0 ? nullptr : part;
}

bool UserItemData::AddAvatarPartsData(int masterID, bool isNew) {
    // Asks for records with a count of 0 too, so a part gained again reuses its record instead of
    // getting a second one. isNew applies only to a record made here.
    UserAvatarItemData* part = GetAvatarPartsData(masterID, false);
    if (!part) part = &Avatars.emplace_back(UserAvatarItemData{.MasterId = masterID, .IsNew = isNew});
    if (part->Num > 0) return false;
    part->Num = 1;
    return true;
}

// False when the part is not owned, including one already given up.
bool UserItemData::DeleteAvatarPartsData(int masterID) {
    UserAvatarItemData* part = GetAvatarPartsData(masterID);
    if (part) part->Num = 0;
    return part != nullptr;
}

void UserItemData::UpdateAvatarPartsDataState() {
    for (UserAvatarItemData& part : Avatars) {
        part.IsNew = false;
    }
}

// Returns copies, so changes to them do not reach Avatars. A part without a master's row is left
// out, since its category is unknown.
std::vector<UserAvatarItemData> UserItemData::GetAvatarPartsWardrobeDataList() const {
    std::vector<UserAvatarItemData> wardrobe;
    std::ranges::copy_if(Avatars, std::back_inserter(wardrobe), [](const UserAvatarItemData& part) {
        const auto* master = part.MasterData();
        return master && master->CategoryId != AvatarDefs::Parts::Hair && master->CategoryId != AvatarDefs::Parts::Face;
    });
    return wardrobe;
}

// The ids come in the order of Avatars; parts that the tables lack are skipped.
std::vector<int> UserItemData::GetAvatarPartsIDs(AvatarDefs::Parts category) const {
    std::vector<int> ids;
    for (const UserAvatarItemData& part : Avatars) {
        const auto* master = part.MasterData();
        if (master && master->CategoryId == category) ids.push_back(part.MasterId);
    }
    return ids;
}
