// The words, colours and icons of missions and their rewards.
#include "missions/MissionItemUtility.h"

#include "data/master/MasterDataManager.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "missions/MissionRules.h"

using GameDefs::RewardItemType;
using MasterData::MasterMissionData;
using MissionDefs::ItemDisplayType;
using MissionDefs::ItemType;
using MissionDefs::TargetKind;

namespace MissionItemUtility {
namespace {

// IDs of texts in the Global category, for rewards that have one fixed name whatever their item
// ID. They have to agree with the text data.
enum GlobalName {
    CoinName = 100001,
    AppleName = 100002,
    DiamondName = 100003,
    RecoveryTicketName = 100004,
    DiceName = 100011,
    GachaTicketName = 100051,
    FriendPointName = 100061,
};

// IDs for HomeText. Most of these texts are patterns that Format fills, so their placeholders must
// suit the arguments that GetTargetText and GetEndTimeText pass, in number and order.
enum HomeWords {
    EndTimeText = 1000007,
    GainText = 1000018,
    UseText = 1000019,
    HaveText = 1000020,
    GiveText = 1000021,
    BuyText = 1000022,
    ArriveAtText = 1000023,
    ArriveMultiText = 1000024,
    ArriveTimesText = 1000025,
    BuildText = 1000026,
    WearText = 1000027,
    HarvestText = 1000028,
    PlayerLevelText = 1000029,
    LevelText = 1000030,
    ScreenShotText = 1000031,
    GachaText = 1000032,
};

// Currencies and tickets ignore the ID, while crystals, boards, decorations and clothes look up
// their own name by it. No value means that the type has no name at all, which callers turn into
// false or an empty string.
std::optional<std::string> RewardName(RewardItemType type, int id) {
    const MasterDataManager& master = Master();
    switch (type) {
    case RewardItemType::Coin: return master.GetText(TextCategory::Global, CoinName);
    case RewardItemType::Apple: return master.GetText(TextCategory::Global, AppleName);
    case RewardItemType::Diamond: return master.GetText(TextCategory::Global, DiamondName);
    case RewardItemType::Dice: return master.GetText(TextCategory::Global, DiceName);
    case RewardItemType::Crystal: return master.GetText(TextCategory::CrystalName, id);
    case RewardItemType::Board: return master.GetText(TextCategory::BoarditemName, id);
    case RewardItemType::DecoParts: return master.GetText(TextCategory::DecoName, id);
    case RewardItemType::CharaCorde: return master.GetText(TextCategory::CordeName, id);
    case RewardItemType::GachaTicket: return master.GetText(TextCategory::Global, GachaTicketName);
    case RewardItemType::RecoveryTicket: return master.GetText(TextCategory::Global, RecoveryTicketName);
    case RewardItemType::FriendPoint: return master.GetText(TextCategory::Global, FriendPointName);
    default: return std::nullopt;
    }
}

// Translates a mission's target type so that RewardName can serve both missions and rewards. The
// three diamond types share one name. A type without a counterpart becomes None, for which
// RewardName has no case.
RewardItemType AsReward(ItemType type) {
    switch (type) {
    case ItemType::Coin: return RewardItemType::Coin;
    case ItemType::Apple: return RewardItemType::Apple;
    case ItemType::DiamondFree:
    case ItemType::DiamondPay:
    case ItemType::DiamondBoth: return RewardItemType::Diamond;
    case ItemType::Dice: return RewardItemType::Dice;
    case ItemType::Crystal: return RewardItemType::Crystal;
    case ItemType::Board: return RewardItemType::Board;
    case ItemType::DecoParts: return RewardItemType::DecoParts;
    case ItemType::CharaCord: return RewardItemType::CharaCorde;
    default: return RewardItemType::None;
    }
}

} // namespace

bool GetRewardText(const MasterData::RewardData& reward, const Ref<Text>& name, const Ref<Text>& count) {
    // RewardName does know these two types, so the refusal holds for rewards from master data
    // only; the same types in a server's answer get their text.
    if (reward.Type == RewardItemType::RecoveryTicket || reward.Type == RewardItemType::FriendPoint) return false;
    return GetRewardTextFromAPI({reward.Type, reward.TableId, reward.Value}, name, count);
}

bool GetRewardTextFromAPI(const RewardInfo& reward, const Ref<Text>& name, const Ref<Text>& count) {
    const auto words = RewardName(reward.category, reward.item_id);
    // Leaves before either text is touched, so both keep what they showed.
    if (!words) return false;
    // Either text may be null and is then skipped; the answer is still true.
    if (name) name->SetText(*words);
    if (count) count->SetText(std::to_string(reward.count));
    return true;
}

std::string GetItemNameFromMissionData(ItemType type, int id) {
    // A city is no reward, so AsReward could not translate it and the name would come out empty.
    if (type == ItemType::City) return Master().GetText(TextCategory::CityName, id);
    return RewardName(AsReward(type), id).value_or("");
}

std::string GetTargetText(const MasterMissionData& mission, const std::string& characterName) {
    // A sentence written for this very mission wins over one composed from its target.
    if (Master().GetTextExist(TextCategory::MissionTarget, mission.Id)) {
        return Master().GetText(TextCategory::MissionTarget, mission.Id);
    }
    // Empty for a target type without a name; the cases that need no item simply do not use it.
    const std::string item = GetItemNameFromMissionData(mission.TargetType, mission.TargetTableId);
    const int value = mission.TargetValue;
    // The argument order belongs to the patterns: item before value, and for giving, the character
    // before both. Kinds that pass no value, such as wearing or harvesting, cannot show a number
    // even if the mission has one.
    switch (mission.TargetKind) {
    case TargetKind::Get: return Format(HomeText(GainText), item, value);
    case TargetKind::Used: return Format(HomeText(UseText), item, value);
    case TargetKind::Have: return Format(HomeText(HaveText), item, value);
    case TargetKind::Give: return Format(HomeText(GiveText), characterName, item, value);
    case TargetKind::Buy: return Format(HomeText(BuyText), item, value);
    case TargetKind::Arrive:
        // Table ID 0 names no particular city, so the sentence counts arrivals instead: a value of
        // 3 is passed alone, without an item.
        if (mission.TargetTableId == 0) return Format(HomeText(ArriveTimesText), value);
        return Format(HomeText(ArriveAtText), item);
    case TargetKind::ArriveMulti: return Format(HomeText(ArriveMultiText), item);
    case TargetKind::Build: return Format(HomeText(BuildText), item, value);
    case TargetKind::Cloth: return Format(HomeText(WearText), item);
    case TargetKind::Harvest: return Format(HomeText(HarvestText), item);
    case TargetKind::Level:
        // Without a target type the level meant is the player's own; otherwise it is the level of
        // the named item.
        if (mission.TargetType == ItemType::None) return Format(HomeText(PlayerLevelText), value);
        return Format(HomeText(LevelText), item, value);
    case TargetKind::ScreenShot: return HomeText(ScreenShotText);
    case TargetKind::Gacha: return HomeText(GachaText);
    default: return "";
    }
}

std::string GetEndTimeText(const MasterMissionData& mission) {
    // A period whose start is not before its end counts as no period, so equal times also give an
    // empty text.
    if (!mission.UnlockTimeUsed || mission.UnlockStartTime() >= mission.UnlockEndTime()) return "";
    const DateTime end = mission.UnlockEndTime();
    return Format(HomeText(EndTimeText), end.Year(), end.Month(), end.Day(), end.Hour(), end.Minute());
}

float GetValueRate(int now, int range) {
    // The first test keeps a range of 0 from being divided by. Otherwise 3 of 4 gives 0.75, 5 of 4
    // is held at 1 and a negative count at 0.
    return range < 1 ? 0 : std::clamp(static_cast<float>(now) / static_cast<float>(range), 0.0f, 1.0f);
}

// Sorts by what has to be done first, and only for collecting and having also by the type of the
// target. A null mission is accepted and counts as Other.
ItemDisplayType GetItemDisplayType(const MasterMissionData* mission) {
    if (!mission) return ItemDisplayType::Other;
    switch (mission->TargetKind) {
    case TargetKind::Get:
    case TargetKind::Buy: return GetCollectDisplayType(*mission);
    case TargetKind::Have: return GetHaveDisplayType(*mission);
    case TargetKind::Arrive:
    case TargetKind::ArriveMulti: return ItemDisplayType::Move;
    // Which kinds count as building is decided in MissionRules, so a new one added there is picked
    // up here without another case.
    default: return MissionRules::IsBuild(mission->TargetKind) ? ItemDisplayType::Build : ItemDisplayType::Other;
    }
}

// Expects a mission of the Have kind but does not check it: only the target type is looked at.
ItemDisplayType GetHaveDisplayType(const MasterMissionData& mission) {
    return MissionRules::IsHappyPoint(mission.TargetType) ? ItemDisplayType::HappyPoint : ItemDisplayType::Other;
}

ItemDisplayType GetCollectDisplayType(const MasterMissionData& mission) {
    // Decorations are told apart from other collecting, although GetTitleColor gives both the same
    // colour.
    return mission.TargetType == ItemType::DecoParts ? ItemDisplayType::DecoCollect : ItemDisplayType::Collect;
}

// Red, green, blue and opacity from 0 to 1, so a component of 150 out of 255 is written 0.5882353.
// Types without a case, Other among them, share the last colour.
Color GetTitleColor(ItemDisplayType type) {
    switch (type) {
    case ItemDisplayType::Move: return {0.5882353f, 0.5372549f, 0.92f, 1};
    case ItemDisplayType::Build: return {0, 0.77254903f, 0.81960785f, 1};
    case ItemDisplayType::HappyPoint: return {0.9764706f, 0.49411765f, 0.72156864f, 1};
    case ItemDisplayType::Collect:
    case ItemDisplayType::DecoCollect: return {1, 0.78431374f, 0.19607843f, 1};
    default: return {1, 0.54901963f, 0.30588236f, 1};
    }
}

// Daily and campaign missions share one icon, and a category without a case gets the last. The
// names must match the icons' own exactly.
std::string GetCategoryIconName(MissionDefs::Category category) {
    switch (category) {
    case MissionDefs::Category::Main: return "Icon_category01";
    case MissionDefs::Category::Daily:
    case MissionDefs::Category::Campaign: return "Icon_category02";
    case MissionDefs::Category::Character: return "Icon_category03";
    case MissionDefs::Category::Event: return "Icon_category04";
    default: return "Icon_category05";
    }
}

} // namespace MissionItemUtility
