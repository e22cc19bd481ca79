/*
 * Decides from a mission's master row whether a reported event adds to it, and sorts missions by
 * kind and time. Counts is the centre: it compares the kind first, then the item type, then the
 * id, and looks at a decoration's rarity last, so that master lookups wait until the cheap tests
 * have passed. Nothing here keeps state; the answers rest on the arguments, the master tables and,
 * for expiry, the game's clock.
 */
#include "missions/MissionRules.h"

#include "data/master/MasterDataManager.h"
#include "foundation/InGameDateTime.h"

using MasterData::MasterMissionData;
using MissionDefs::ItemType;
using MissionDefs::TargetKind;

namespace MissionRules {
namespace {

constexpr int FirstCharacterId = 300001;
constexpr int LastCharacterId = 399999;

bool IsBuildRare(TargetKind kind) {
    return kind >= TargetKind::BuildRare1 && kind <= TargetKind::BuildRare5;
}

bool IsBuyRare(TargetKind kind) {
    return kind >= TargetKind::BuyRare1 && kind <= TargetKind::BuyRare5;
}

/// A decoration that is gained lies in no region yet.
ItemType WantedType(const MasterMissionData& mission) {
    const TargetKind kind = mission.TargetKind;
    const bool isGain = kind == TargetKind::Get || kind == TargetKind::Buy || IsBuyRare(kind);
    return isGain && IsDecoPartsOnRegion(mission.TargetType) ? ItemType::DecoParts : mission.TargetType;
}

bool MatchesType(ItemType wanted, ItemType reported) {
    // Free and paid diamonds are reported apart, and a mission for DiamondBoth takes either. A
    // wanted type of None takes whatever was reported.
    const bool isDiamond = reported == ItemType::DiamondFree || reported == ItemType::DiamondPay;
    return wanted == ItemType::None || wanted == reported || (isDiamond && wanted == ItemType::DiamondBoth);
}

bool MatchesId(int wantedId, ItemType wantedType, int masterId) {
    // An id from 300001 to 399999 on a decoration mission names a character: 300007 takes a
    // decoration whose CharacterID is 300007, whatever its own id. Other ids are compared
    // directly, with 0 for no preference.
    if (wantedType == ItemType::DecoParts && wantedId >= FirstCharacterId && wantedId <= LastCharacterId) {
        const auto* decoration = Master().GetMasterDecopartsData(masterId);
        return decoration && decoration->CharacterID == wantedId;
    }
    return wantedId == 0 || wantedId == masterId;
}

/// A city is reported twice, by its own id and by its region's.
bool IsRegionReport(TargetKind kind, int masterId) {
    const bool isVisit = kind == TargetKind::Arrive || kind == TargetKind::ArriveMulti || kind == TargetKind::Stop;
    return isVisit && masterId >= 1 && masterId < static_cast<int>(AreaDefs::Region::Num);
}

bool IsRareEnough(int decorationId, int rarity) {
    const auto* decoration = Master().GetMasterDecopartsData(decorationId);
    return decoration && static_cast<int>(decoration->Rarity) >= rarity;
}

} // namespace

bool Counts(const MasterMissionData& mission, TargetKind kind, ItemType type, int masterId) {
    const bool wantsRarity = IsBuyRare(mission.TargetKind);
    // Purchases are reported as plain Buy, so a BuyRare3 mission listens for Buy and has its
    // rarity tested at the end.
    if (kind != (wantsRarity ? TargetKind::Buy : mission.TargetKind)) return false;

    const ItemType wanted = WantedType(mission);
    if (!MatchesType(wanted, type) || !MatchesId(mission.TargetTableId, wanted, masterId)) return false;
    // A mission without an id would otherwise count one city visit twice; one that names a region
    // still needs that report.
    if (mission.TargetTableId == 0 && IsRegionReport(kind, masterId)) return false;
    return !wantsRarity || (wanted == ItemType::DecoParts && IsRareEnough(masterId, RarityOf(mission.TargetKind)));
}

bool IsMeasured(const MasterMissionData& mission) {
    const TargetKind kind = mission.TargetKind;
    return kind == TargetKind::Have || kind == TargetKind::Level || IsBuild(kind);
}

bool CanClear(const MasterMissionData& mission) {
    if (mission.TargetKind != TargetKind::Have && !IsBuild(mission.TargetKind)) {
        return mission.TargetKind != TargetKind::None;
    }
    const ItemType type = mission.TargetType;
    // The upper bound also shuts out types that the enum places after EventPoint.
    return type != ItemType::None && type != ItemType::City && type != ItemType::CharaLike &&
           type != ItemType::OpenAreaLv && type <= ItemType::EventPoint;
}

bool HasExpired(const MasterMissionData& mission) {
    return mission.UnlockTimeUsed && mission.UnlockEndTime() < GameNow();
}

int RarityOf(TargetKind kind) {
    if (!IsBuildRare(kind) && !IsBuyRare(kind)) return 0;
    const TargetKind first = IsBuyRare(kind) ? TargetKind::BuyRare1 : TargetKind::BuildRare1;
    // Relies on the rare kinds standing in a row in the enum: BuyRare3 lies two after BuyRare1 and
    // gives 3.
    return static_cast<int>(kind) - static_cast<int>(first) + 1;
}

bool IsBuild(TargetKind kind) {
    return kind == TargetKind::Build || IsBuildRare(kind);
}

bool IsHappyPoint(ItemType type) {
    return type >= ItemType::HappyPoint && type <= ItemType::HappyPointKyusyu;
}

bool IsDecoPartsOnRegion(ItemType type) {
    return type >= ItemType::DecoPartsOnHokkaido && type <= ItemType::DecoPartsOnKyusyu;
}

} // namespace MissionRules
