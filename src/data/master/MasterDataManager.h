#pragma once

#include "data/master/DataCategory.h"
#include "data/master/MasterRecords.h"
#include "data/master/TextCategory.h"
#include "foundation/Engine.h"
#include "foundation/SingletonComponent.h"

namespace MasterData {
struct MasterTables;
} // namespace MasterData

using MasterData::DataCategory;
using MasterData::TextCategory;

/// Owns the master tables and texts, which it loads in groups. A lookup gives null, and a list is empty, when the row
/// or its table is not there. Lists keep the table's order. A row stays readable for as long as the manager lives.
class MasterDataManager : public App::SingletonComponent<MasterDataManager> {
public:
    using DataCategory = MasterData::DataCategory;
    using TextCategory = MasterData::TextCategory;
    template <class Row>
    using List = std::vector<const Row*>;
    using MissionList = List<MasterData::MasterMissionData>;
    using MoneyShopList = List<MasterData::MasterGameMoneyShopItemsData>;

    MasterDataManager();
    ~MasterDataManager() override;

    /// Starts to load a group, unless it is loaded or loading. A load that fails tells the player and leads to the
    /// title.
    void Initialize(DataCategory dataCategory, bool force = false);
    /// Initializes a group and waits for it. False when the load failed.
    RoutineOf<bool> Load(DataCategory dataCategory);
    /// Loads a group at once, from assets that are at hand.
    bool LoadFrom(AssetSource& source, DataCategory dataCategory);
    /// Makes the next Initialize of a loaded group read its packs again.
    void Reset(DataCategory dataCategory);
    bool IsInitialize(DataCategory dataCategory) const;
    /// Whether an unload is running. Packs are released at once, so none ever is.
    bool IsReset(DataCategory) const { return false; }
    /// Whether the group's last load met a missing or damaged table.
    bool IsFailed(DataCategory dataCategory) const;

    // Texts. A missing one is empty. `useConvert` expands the arguments that a text carries.
    std::string GetText(TextCategory textCategory, int masterId, bool useConvert = true) const;
    const MasterData::MasterTextData& GetMasterTextData(TextCategory textCategory, int masterId) const;
    bool GetTextExist(TextCategory textCategory, int masterId) const;
    std::optional<std::string> GetRandomTipsText() const;

    // Rows by key.
    const MasterData::MasterPlayerLevelData* GetMasterPlayerLevelData(int playerLevel) const;
    const MasterData::MasterDecopartsData* GetMasterDecopartsData(int id) const;
    const MasterData::MasterCrystalData* GetMasterCrystalData(int id) const;
    const MasterData::MasterBoardItemData* GetMasterBoarditemData(int id) const;
    const MasterData::MasterCordeData* GetMasterCordeData(int id) const;
    const MasterData::MasterCordeSerieseData* GetMasterCordeSerieseData(int id) const;
    const MasterData::MasterCordeDressPointData* GetMasterCordeDressPointData(int id) const;
    const MasterData::MasterCordePresetData* GetMasterCordePresetData(int type) const;
    const MasterData::MasterCordeEventBonusData* GetMasterCordeEventBonusData(int id) const;
    const MasterData::MasterMissionData* GetMasterMissionData(int id) const;
    const MasterData::MasterLuckeyEventData* GetMasterLuckeyEventData(int id) const;
    const MasterData::MasterShopItemsData* GetMasterShopItemsData(int id) const;
    const MasterData::MasterGameMoneyShopItemsData* GetMasterMoneyShopItemsData(int id) const;
    const MasterData::MasterCityData* GetMasterCityData(int id) const;
    const MasterData::MasterCityBonusData* GetMasterCityBonusData(int bonusId) const;
    const MasterData::MasterCityMultiBonusData* GetMasterCityMultiBonusData(int multiBonusId) const;
    const MasterData::MasterFieldRankData* GetFieldRankData(int rank) const;
    const MasterData::MasterFieldDevelopmentData* GetFieldDevelopmentData(int paramId) const;
    const MasterData::MasterRouletteData* GetBlueRouletteData(int id) const;
    const MasterData::MasterRouletteData* GetRedRouletteData(int id) const;
    const MasterData::MasterRouletteRosamelData* GetRosamelRouletteData(int id) const;
    const MasterData::MasterCharacterMessageData* GetMasterCharacterMessageData(int id) const;
    const MasterData::MasterTutorialData* GetMasterTutorialData(int id) const;
    const MasterData::MasterTutorialTapData* GetMasterTutorialTapData(int id) const;
    const MasterData::MasterGachaData* GetMasterGachaData(int id) const;
    const MasterData::MasterLimitedEventData* GetMasterLimitedEventData(int id) const;
    const MasterData::MasterLimitedEventDetailData* GetMasterLimitedEventDetailData(int id) const;
    const MasterData::MasterLimitedEventColorData* GetMasterLimitedEventColorData(int id) const;
    const MasterData::MasterLoginBonusColorData* GetMasterLoginBonusColorData(int id) const;
    float GetMasterGameControlParameters(int id) const;

    // Rows by search.
    const MasterData::MasterHappyPointData* GetMasterHappyPointData(int points) const;
    /// A total below every border has the first rank.
    const MasterData::MasterCordeDressPointData* GetMasterCordeDressPointRangeData(int point) const;
    const MasterData::MasterTutorialData* GetMasterTutorialDataFromPlayCount(int playCount) const;
    std::string GetMasterCrystalHintDescription(AreaDefs::Region region, int crystalId) const;
    /// 0 when there is no preset.
    int GetMasterCordePresetIdRandom() const;

    // Keys.
    std::vector<int> GetMasterDecopartsIdList() const;
    std::vector<int> GetMasterBoarditemIdList() const;
    std::vector<int> GetMasterCordeIdList() const;
    std::vector<int> GetMasterCordePresetIdList() const;
    std::vector<int> GetMasterCordeUseInitRegIdList(AvatarDefs::Parts category) const;
    std::vector<int> GetMasterCordeUseInitRegIdListAll() const;
    std::vector<int> GetRedRouletteDataIndexList() const;
    std::vector<int> GetRosamelRouletteDataIndexList() const;
    std::vector<int> GetRosamelRouletteDataIndexListFromUserRank(int rank, int eventId) const;
    /// The first lines of the rival's talks.
    std::vector<int> GetRosamelBadgeMessageData() const;
    std::vector<int> GetRosamelReturnMessageData() const;

    // Missions.
    MissionList GetMasterMissionDataListInCategory(MissionDefs::Category category) const;
    MissionList GetMasterMissionDataListInCategory(MissionDefs::Category category,
                                                   MissionDefs::SubCategory subCategory) const;
    /// Those whose dated window, ends included, holds the game time.
    MissionList GetMasterMissionDataListInCategoryTimeUsed(MissionDefs::Category category,
                                                           MissionDefs::SubCategory subCategory) const;
    MissionList GetMasterMissionDataListInCategorySpanKind(MissionDefs::Category category,
                                                           MissionDefs::SubCategory subCategory, int spanKind) const;
    /// A character's missions, without those that can never open.
    MissionList GetMasterMissionDataListInCategory(MissionDefs::Category category, MissionDefs::SubCategory subCategory,
                                                   int characterId) const;
    /// A character's missions behind the second, or the third, story gate.
    MissionList GetMasterMissionDataListInCategory2nd(MissionDefs::Category category,
                                                      MissionDefs::SubCategory subCategory, int characterId) const;
    MissionList GetMasterMissionDataListInCategory3rd(MissionDefs::Category category,
                                                      MissionDefs::SubCategory subCategory, int characterId) const;

    // Other lists.
    List<MasterData::MasterCityData> GetMasterCityDataList() const;
    List<MasterData::MasterCityData> GetMasterCityDataListFromRegion(AreaDefs::Region region) const;
    List<MasterData::MasterCordeShopItemsData> GetMasterCordeShopItemsList() const;
    List<MasterData::MasterShopListData> GetMasterShopDataList() const;
    MoneyShopList GetMasterGemShopDataList() const;
    MoneyShopList GetMasterCoinShopDataList() const;
    MoneyShopList GetMasterMoneyShopPlatformDataList(App::Env::PlatformType type) const;
    List<MasterData::MasterGoogleRewardData> GetGoogleRewardData() const;

protected:
    void OnAwake() override;

private:
    enum class State { NotLoaded, Loading, Loaded, Failed };
    using FindTable = std::function<AssetPtr<Asset>(const std::string& name)>;

    Routine LoadGroup(DataCategory group);
    /// Puts the group's tables in place, up to the first that is missing or damaged, and sets the group's state.
    bool InstallGroup(DataCategory group, const FindTable& find);
    State& StateOf(DataCategory group) { return m_States.at(static_cast<size_t>(group)); }
    State StateOf(DataCategory group) const { return m_States.at(static_cast<size_t>(group)); }

    std::unique_ptr<MasterData::MasterTables> m_Tables;
    std::array<State, MasterData::DataCategoryNum> m_States{};
};

/// The manager, for code that cannot run without it. Throws when it does not exist.
MasterDataManager& Master();

/// A text of the board and its windows.
inline std::string HomeText(int masterId) {
    return Master().GetText(TextCategory::Home, masterId);
}

/// A text of the game's own that the built-in tables hold, from the title on. The code keeps its words there rather
/// than in itself, so that they are marked between their phrases as the other texts are.
inline std::string SystemText(int masterId) {
    return Master().GetText(TextCategory::Global, masterId);
}
