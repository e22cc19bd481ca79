#pragma once

#include "data/defs/GameDefs.h"
#include "data/user/MyData.h"
#include "foundation/SingletonComponent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// Owns the player's data for the whole run: builds it from placeholders and the stored copy, has the server refresh
/// it, and writes the copy back. The four records keep their addresses, but a return to the title replaces all that
/// they hold, so nobody keeps a pointer into one.
class UserDataManager : public App::SingletonComponent<UserDataManager> {
public:
    enum class UserDataAPIState { INITIAL, WAITING, SUCCESS, ERROR };

    UserDataManager();
    void Update() override;

    UserProfileData& Profile() const { return *m_Profile; }
    UserBoardData& Board() const { return *m_Board; }
    UserItemData& Items() const { return *m_Items; }
    UserMissionData& Mission() const { return *m_Mission; }

    /// Builds the records; a second call does nothing.
    void Initialize();
    void CreateDummyData();
    /// The device id, made and stored on first use.
    const std::string& GetUIID();

    void LoadData();
    void SaveData();
    /// How many saves this run has made.
    int SaveCount() const { return m_SaveCount; }
    bool HasSaveData() const;
    /// Forgets the account: back to a first run, with a new device id.
    void AllClearSaveData();

    void SetRegist();
    void SetMovieDisplayed();
    void SetLocalAssetBundleVersion(int version);
    /// Whether the server has reported newer content than the device holds.
    bool IsAssetBundleUpdate() const;

    /// Stores a decided throw, so that quitting the game cannot undo it.
    void CacheDiceValues(std::vector<int> values);
    std::vector<int> GetDiceValues() const { return DiceValues; }

    /// Decorations are not granted here: they come with a reload of the server's list.
    void AddRewardItem(GameDefs::RewardItemType type, int itemId, int addNum);

    /// Logs in.
    void LoadFromAPIPreMaster();
    UserDataAPIState GetStateFromAPIPreMaster() const { return m_ProfileDataAPIState; }
    /// Loads all of the player's data, after a login if there has been none.
    void LoadFromAPIPostMaster();
    /// WAITING for as long as any load is, and only then ERROR if one failed.
    UserDataAPIState CheckUserDataAPIState() const;
    /// Whether the login and the game data have arrived, without which no board can be built.
    bool IsGameDataLoaded() const;
    void RestartLoadProfileData();

    int LocalAssetBundleVersion = 0;
    int ServerAssetBundleVersion = 0; ///< 0 until the server reports one.
    std::string UIID;                 ///< Identifies the account: never log it.
    bool IsRegisted = false;
    bool IsMovieDisplayed = false;
    std::string AccessPassword;                ///< Of the current login: never log or store it.
    std::int64_t AccessPasswordUpdateTime = 0; ///< The device's clock at that login, in ticks.
    std::vector<int> DiceValues;

protected:
    void OnAwake() override;

private:
    void ApplySoundChoices() const;
    void AddCrystalOrEventPoint(int itemId, int addNum);

    engine::Routine LoadProfileDataFromAPILoginOnly(bool infoView);
    engine::Routine LoadProfileDataFromAPIALL();
    void LoadUserDataFromAPIAfterLogin();
    engine::Routine RunStartUpLoad(size_t index);

    bool m_IsInitialize = false;
    bool m_IsInitializeFromAPI = false;
    int m_SaveCount = 0;

    UserDataAPIState m_ProfileDataAPIState{};
    std::vector<UserDataAPIState> m_LoadStates; ///< In the order of StartUpLoads.

    std::shared_ptr<UserProfileData> m_Profile;
    std::shared_ptr<UserBoardData> m_Board;
    std::shared_ptr<UserItemData> m_Items;
    std::shared_ptr<UserMissionData> m_Mission;
};
