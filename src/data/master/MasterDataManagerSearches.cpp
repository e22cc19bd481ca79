/*
 * Searches the master tables by something other than a single key: the rank that a number of
 * points reaches, the rows that match a condition, or the keys of a table. Most methods filter a
 * table with Where and pass the rows on, cut them to their ids with IdsOf or take the first with
 * FirstOf. The two rank searches walk the rows instead and rely on their order in the table.
 * Nothing is cached, so each call reads the tables as they are at that moment.
 */
#include "data/master/MasterDataManager.h"

#include "data/master/MasterTables.h"
#include "foundation/RandomValue.h"

using namespace MasterData;

namespace {

/// The talks are numbered in steps of this, and each talk's lines from 1.
constexpr int TalkIdStep = 100;

// The ids come in the order of the rows given, with one id for each row.
template <class Row>
std::vector<int> IdsOf(const std::vector<const Row*>& rows) {
    std::vector<int> ids;
    for (const Row* row : rows)
        ids.push_back(row->Id);
    return ids;
}

template <class Row>
const Row* FirstOf(const std::vector<const Row*>& rows) {
    return rows.empty() ? nullptr : rows.front();
}

// Picks the first line of each talk within the range, both ends included. With steps of 100, ids
// 301 and 401 start talks, as 301 % 100 is 1, while 302 is a later line of the first and is left
// out.
std::vector<int> RivalTalks(const MasterTable<MasterCharacterMessageData>& lines, int firstId, int lastId) {
    return IdsOf(lines.Where([&](const MasterCharacterMessageData& line) {
        const bool startsTalk = line.Id >= firstId && line.Id <= lastId && line.Id % TalkIdStep == 1;
        return startsTalk && line.Category == CharacterMessageDefs::MessageCategory::Rosamel;
    }));
}

} // namespace

// Finds the last rank whose lower limit is reached, or null below the first. With limits 0, 50 and
// 100, 70 points stop at the third row and give the second; exactly 50 gives the second too.
const MasterHappyPointData* MasterDataManager::GetMasterHappyPointData(int points) const {
    const MasterHappyPointData* reached = nullptr;
    for (const MasterHappyPointData& rank : m_Tables->m_HappyPointDataDictionary.Rows()) {
        // Stopping here needs rows sorted by rising limit. In the order 0, 100, 50, a search for
        // 70 would end at 100 and never see the 50.
        if (points < rank.LowerLimit) break;
        reached = &rank;
    }
    return reached;
}

const MasterCordeDressPointData* MasterDataManager::GetMasterCordeDressPointRangeData(int point) const {
    const MasterCordeDressPointData* reached = nullptr;
    for (const MasterCordeDressPointData& rank : m_Tables->m_CordeDressPointDataDictionary.Rows()) {
        // The first row is taken without a test, which gives low totals a rank. With borders 10,
        // 20 and 30, a total of 5 gives the first row and 25 the second. The borders must rise
        // from row to row, and only an empty table gives null.
        if (reached && point < rank.BorderValue) break;
        reached = &rank;
    }
    return reached;
}

const MasterTutorialData* MasterDataManager::GetMasterTutorialDataFromPlayCount(int playCount) const {
    // Keeps a count of 0 from matching a step whose ServerPlayNumber is 0.
    if (playCount <= 0) return nullptr;
    const auto matches = [&](const MasterTutorialData& step) { return step.ServerPlayNumber == playCount; };
    return FirstOf(m_Tables->m_TutorialDictionary.Where(matches));
}

// Goes in two steps: the hint row is found by region and crystal, then its DescriptionId is looked
// up among the hint texts. Without a row the result is empty and no text lookup is made.
std::string MasterDataManager::GetMasterCrystalHintDescription(AreaDefs::Region region, int crystalId) const {
    const auto matches = [&](const auto& hint) { return hint.RegionId == region && hint.ItemId == crystalId; };
    const MasterHintCrystalData* hint = FirstOf(m_Tables->m_HintCrystalDataDictionary.Where(matches));
    return hint ? GetText(TextCategory::HintCrystal, hint->DescriptionId) : std::string();
}

int MasterDataManager::GetMasterCordePresetIdRandom() const {
    const std::vector<int>& ids = m_Tables->m_CordePresetDataDictionary.Keys();
    // The upper bound of Range is not drawn, so three ids give an index from 0 to 2. The test for
    // an empty list must come first, as there would be no element to pick.
    return ids.empty() ? 0 : ids[App::RandomValue::Range(0, static_cast<int>(ids.size()))];
}

std::vector<int> MasterDataManager::GetMasterDecopartsIdList() const {
    return {};
}

std::vector<int> MasterDataManager::GetMasterBoarditemIdList() const {
    return m_Tables->m_BoardItemsDictionary.Keys();
}

std::vector<int> MasterDataManager::GetMasterCordeIdList() const {
    return m_Tables->m_CordeDataDictionary.Keys();
}

std::vector<int> MasterDataManager::GetMasterCordePresetIdList() const {
    return m_Tables->m_CordePresetDataDictionary.Keys();
}

// Both conditions must hold: the part is marked for use with a 1, and it belongs to the category
// asked for.
std::vector<int> MasterDataManager::GetMasterCordeUseInitRegIdList(AvatarDefs::Parts category) const {
    const auto matches = [&](const MasterCordeData& part) {
        return part.UseInitReg == 1 && part.CategoryId == category;
    };
    return IdsOf(m_Tables->m_CordeDataDictionary.Where(matches));
}

std::vector<int> MasterDataManager::GetMasterCordeUseInitRegIdListAll() const {
    return IdsOf(m_Tables->m_CordeDataDictionary.Where([](const auto& part) { return part.UseInitReg == 1; }));
}

std::vector<int> MasterDataManager::GetRedRouletteDataIndexList() const {
    return m_Tables->m_RedRouletteDictionary.Keys();
}

std::vector<int> MasterDataManager::GetRosamelRouletteDataIndexList() const {
    return m_Tables->m_RosamelRouletteDictionary.Keys();
}

std::vector<int> MasterDataManager::GetRosamelRouletteDataIndexListFromUserRank(int rank, int eventId) const {
    return IdsOf(m_Tables->m_RosamelRouletteDictionary.Where([&](const MasterRouletteRosamelData& trick) {
        const bool fitsRank = trick.ActiveRankMin <= rank && rank <= trick.ActiveRankMax;
        // An ActiveEvent of 0 fits whatever event is asked for. A trick for ranks 5 to 10 with
        // ActiveEvent 3 is listed at rank 10 in event 3, but not in event 4 or at rank 11.
        return fitsRank && (trick.ActiveEvent == 0 || trick.ActiveEvent == eventId);
    }));
}

std::vector<int> MasterDataManager::GetRosamelBadgeMessageData() const {
    using namespace GameDefs::GlobalMasterIdRange;
    return RivalTalks(m_Tables->m_CharacterMessageDictionary, RosamelBadgeMin, RosamelBadgeMax);
}

std::vector<int> MasterDataManager::GetRosamelReturnMessageData() const {
    using namespace GameDefs::GlobalMasterIdRange;
    return RivalTalks(m_Tables->m_CharacterMessageDictionary, RosamelReturnMin, RosamelReturnMax);
}

MasterDataManager::List<MasterCityData> MasterDataManager::GetMasterCityDataList() const {
    return m_Tables->m_CityDictionary.All();
}

MasterDataManager::List<MasterCityData>
MasterDataManager::GetMasterCityDataListFromRegion(AreaDefs::Region region) const {
    return m_Tables->m_CityDictionary.Where([&](const MasterCityData& city) { return city.RegionId == region; });
}

MasterDataManager::List<MasterCordeShopItemsData> MasterDataManager::GetMasterCordeShopItemsList() const {
    return m_Tables->m_CordeShopItemsDataDictionary.All();
}

MasterDataManager::List<MasterShopListData> MasterDataManager::GetMasterShopDataList() const {
    return m_Tables->m_ShopListDictionary.All();
}

MasterDataManager::MoneyShopList MasterDataManager::GetMasterGemShopDataList() const {
    const auto matches = [](const auto& pack) { return pack.Category == GameMoneyDefs::Category::Gem; };
    return m_Tables->m_GameMoneyShopItemDictionary.Where(matches);
}

MasterDataManager::MoneyShopList MasterDataManager::GetMasterCoinShopDataList() const {
    const auto matches = [](const auto& pack) { return pack.Category == GameMoneyDefs::Category::Coin; };
    return m_Tables->m_GameMoneyShopItemDictionary.Where(matches);
}

// Filters by platform alone, so gem and coin packs can come mixed in one list.
MasterDataManager::MoneyShopList
MasterDataManager::GetMasterMoneyShopPlatformDataList(App::Env::PlatformType type) const {
    return m_Tables->m_GameMoneyShopItemDictionary.Where([&](const auto& pack) { return pack.Platform == type; });
}

MasterDataManager::List<MasterGoogleRewardData> MasterDataManager::GetGoogleRewardData() const {
    return m_Tables->m_GoogleRewardDictionary.All();
}
