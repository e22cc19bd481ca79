/*
 * Builds the player's four records, moves them to and from the settings store, and grants rewards
 * into them. Initialize resets the records in place, adds seeds and placeholders, and only then
 * lays the stored copy over them, so a record that was never saved keeps its placeholder content.
 * Flags, versions, the device id and a pending throw have keys of their own, while SaveData writes
 * the records together. Flush asks the store to write to the device; some setters call it at once,
 * others leave it to a later call.
 */
#include "data/user/UserDataManager.h"

#include "data/user/SettingsStoreUtils.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserMissionData.h"
#include "data/user/UserProfileData.h"
#include "engine/util/Guid.h"
#include "foundation/Engine.h"
#include "foundation/sound/SoundManager.h"

using SettingsStoreUtils::HasObject;
using SettingsStoreUtils::SetObject;
using SettingsStoreUtils::SetOwnedObject;
using SettingsStoreUtils::Store;

namespace {

constexpr auto RegistedKey = "registed";
constexpr auto MovieKey = "movieDisplay";
constexpr auto ContentVersionKey = "assetBundleVersion";
constexpr auto DeviceIdKey = "uiid";
constexpr auto ThrowKey = "throwValues";
constexpr auto ProfileKey = "profileData";
constexpr auto BoardKey = "boardData";

constexpr int PlaceholderGems = 15;

// Gives the list of values a type with FIELDS, the form in which objects go into the store.
struct DiceValuesSeliarize {
    std::vector<int> values;
    FIELDS(values)
};

// A failed write is only logged, so callers carry on with the values in memory.
void Flush() {
    if (!Store().Save()) Log(LogLevel::Warning, "The user's data could not be written to the device");
}

} // namespace

UserDataManager::UserDataManager()
    : m_Profile(std::make_shared<UserProfileData>()), m_Board(std::make_shared<UserBoardData>()),
      m_Items(std::make_shared<UserItemData>()), m_Mission(std::make_shared<UserMissionData>()) {}

void UserDataManager::OnAwake() {
    GetObject().KeepAcrossScenes();
}

void UserDataManager::Update() {
    m_Profile->Recalculate();
}

void UserDataManager::Initialize() {
    if (m_IsInitialize) return;

    *m_Profile = {};
    *m_Board = {};
    *m_Items = {};
    *m_Mission = {};
    // The seeds must follow the resets above, which would wipe them, and precede LoadData, whose
    // stored lists replace them.
    m_Items->Initialize_BoardItem();
    m_Items->Initialize_Crystal();
    m_Items->Initialize_EventPoint();
    CreateDummyData();

    IsRegisted = Store().GetInt(RegistedKey) == 1;
    IsMovieDisplayed = Store().GetInt(MovieKey) == 1;
    LocalAssetBundleVersion = Store().GetInt(ContentVersionKey);
    if (const auto pendingThrow = SettingsStoreUtils::GetObject<DiceValuesSeliarize>(ThrowKey))
        DiceValues = pendingThrow->values;
    // Called for its side effect: the id exists and is stored before anything asks for it.
    GetUIID();
    LoadData();
    m_IsInitialize = true;
}

void UserDataManager::CreateDummyData() {
    m_Profile->CreateDummyData();
    m_Profile->AddGem(PlaceholderGems);
    m_Items->CreateDummyDataAvatarParts();
    m_Board->CreateDummyData();
}

// Looks in memory, then in the store, and makes a new id only when both are empty. That one is
// flushed at once, so the next run finds the same id.
const std::string& UserDataManager::GetUIID() {
    if (UIID.empty()) UIID = Store().GetString(DeviceIdKey);
    if (UIID.empty()) {
        UIID = NewGuid();
        Store().SetString(DeviceIdKey, UIID);
        Flush();
    }
    return UIID;
}

void UserDataManager::LoadData() {
    if (auto profile = SettingsStoreUtils::GetObject<UserProfileData>(ProfileKey)) *m_Profile = std::move(*profile);
    if (auto board = SettingsStoreUtils::GetObject<UserBoardData>(BoardKey)) {
        *m_Board = std::move(*board);
        m_Board->SetupLoadData(*m_Board);
        m_Board->LoadData();
    }
    m_Items->LoadData();
    m_Mission->LoadData();
    ApplySoundChoices();
    // Emptied after the stored profile has been moved in, so entries saved by an earlier run do
    // not come back.
    m_Profile->m_BannerHomeSavedList.clear();
}

// Without a sound manager nothing is applied. A choice that is off sets the volume to 0 and leaves
// the volume setting alone, so switching it on can load the old level again.
void UserDataManager::ApplySoundChoices() const {
    const auto sound = SoundControl::SoundManager::Instance();
    if (!sound) return;

    if (m_Profile->m_IsBgmEnable) {
        sound->LoadBgmVolumeFromSettingData();
    } else {
        sound->SetBgmVolume(0);
    }
    if (m_Profile->m_IsSeEnable) {
        sound->LoadSeVolumeFromSettingData();
    } else {
        sound->SetSeVolume(0);
    }
}

void UserDataManager::SaveData() {
    SetObject(ProfileKey, *m_Profile);
    SetObject(BoardKey, *m_Board);
    m_Board->SaveData();
    m_Items->SaveData();
    m_Mission->SaveData();
    Flush();
    // Counts attempts: Flush does not report a failure to its caller.
    ++m_SaveCount;
}

bool UserDataManager::HasSaveData() const {
    return HasObject(ProfileKey);
}

// The store is emptied first, or Initialize would load the old data again. Clearing m_IsInitialize
// lets Initialize run, and clearing UIID keeps GetUIID from returning the cached id.
void UserDataManager::AllClearSaveData() {
    Store().DeleteAll();
    Flush();
    m_IsInitialize = false;
    m_IsInitializeFromAPI = false;
    UIID.clear();
    Initialize();
}

void UserDataManager::SetRegist() {
    IsRegisted = true;
    Store().SetInt(RegistedKey, 1);
}

void UserDataManager::SetMovieDisplayed() {
    IsMovieDisplayed = true;
    Store().SetInt(MovieKey, 1);
}

void UserDataManager::SetLocalAssetBundleVersion(int version) {
    LocalAssetBundleVersion = version;
    // Forgets the reported version, so IsAssetBundleUpdate answers false until the server reports
    // one again.
    ServerAssetBundleVersion = 0;
    Store().SetInt(ContentVersionKey, version);
    Flush();
}

bool UserDataManager::IsAssetBundleUpdate() const {
    // With 12 held and 15 reported this is true; a report of 0 or of an older version never asks
    // for an update.
    return ServerAssetBundleVersion != 0 && LocalAssetBundleVersion < ServerAssetBundleVersion;
}

void UserDataManager::CacheDiceValues(std::vector<int> values) {
    DiceValues = std::move(values);
    // Reads the member, because the parameter has just been moved from.
    SetOwnedObject(ThrowKey, DiceValuesSeliarize{DiceValues});
    Flush();
}

// The server pays event points as crystals of the event's id.
void UserDataManager::AddCrystalOrEventPoint(int itemId, int addNum) {
    namespace Ids = GameDefs::GlobalMasterIdRange;
    // Both ends of the range count as event points.
    if (itemId >= Ids::EventPointMin && itemId <= Ids::EventPointMax) {
        m_Items->AddEventPointData(itemId, addNum);
    } else {
        m_Items->AddCrystalData(itemId, addNum);
    }
}

void UserDataManager::AddRewardItem(GameDefs::RewardItemType type, int itemId, int addNum) {
    using enum GameDefs::RewardItemType;
    // The item id matters only for crystals, boards and outfit parts; the other kinds are plain
    // counters of the profile. An unlisted type grants nothing.
    switch (type) {
    case Coin: m_Profile->AddCoin(addNum); break;
    case Apple: m_Profile->AddApple(addNum); break;
    case Diamond: m_Profile->AddGem(addNum); break;
    case Dice: m_Profile->AddMoveNum(addNum); break;
    case Crystal: AddCrystalOrEventPoint(itemId, addNum); break;
    case Board: m_Items->AddBoardItem(itemId, addNum); break;
    // A part is owned once, so addNum is ignored.
    case CharaCorde: m_Items->AddAvatarPartsData(itemId, true); break;
    case GachaTicket: m_Profile->AddTicket(addNum); break;
    case RecoveryTicket: m_Profile->AddRecoveryTicket(addNum); break;
    case FriendPoint: m_Profile->AddFriendPoint(addNum); break;
    default: break;
    }
}
