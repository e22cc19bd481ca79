/*
 * Holds the player's outfit sets and a default outfit, dresses the player's piece, and works out
 * how much the worn outfit adds to a harvest. Changing a set's parts and calculating its bonus are
 * separate steps, and the bonus getters read what the last calculation left. AvatarWearChange
 * stores the selected set, on which the harvest methods then rely. A set number that does not
 * exist reads as set 0 but is ignored when writing.
 */
#include "data/user/UserProfileData.h"

#include "board/pieces/PlayerPiece.h"
#include "board/scene/GameSceneController.h"
#include "data/master/records/MasterCordeData.h"
#include "data/master/records/MasterCordeEventBonusData.h"
#include "data/user/FindMaster.h"
#include "foundation/Engine.h"
#include "foundation/SceneNodeUtil.h"
#include "missions/MissionManager.h"
#include "outfits/AvatarCordeSelector.h"

namespace {

constexpr int VisitorShareDivisor = 10;

int ValidSet(int set) {
    return UserProfileData::IsWearSet(set) ? set : 0;
}

// With no game scene the player counts as being at home.
bool IsVisiting() {
    const auto scene = GameSceneController::Instance();
    return scene && !scene->IsNowMyMap();
}

/// Rounds up in single precision, as the server does: 100 at 7 % gives 108.
int ScaleHarvest(int amount, float multiplier) {
    constexpr float Hundred = 100;
    // The multiplier is a factor, 1.07 for 7 %. In single precision it lies slightly above 1.07,
    // so 100 gives just over 10700 hundredths: 107 whole, and the tiny remainder adds 1. Another
    // type or order of operations can change the result.
    const float hundredths = static_cast<float>(amount) * Hundred * multiplier;
    return static_cast<int>(hundredths / Hundred) + (std::fmod(hundredths, Hundred) > 0 ? 1 : 0);
}

int EventHarvestBonus(const UserAvatarWearSetData& outfit, int HarvestId) {
    using enum AvatarDefs::EventBonusType;
    // The parameters are summed as plain amounts, not percentages: two parts with 5 and 3 for this
    // target give 8. Parts without a bonus row, or with another target, add nothing.
    int sum = 0;
    for (const MasterData::MasterCordeData* part : outfit.GetEventBonusCorde()) {
        const auto* bonus = FindMaster(&MasterDataManager::GetMasterCordeEventBonusData, part->EventBonusId);
        const bool raisesHarvests = bonus && (bonus->BonusType == CrystalGet || bonus->BonusType == EventPointGet);
        if (raisesHarvests && bonus->TargetId == HarvestId) sum += part->EventBonusParam;
    }
    return sum;
}

// Compares slot by slot and skips empty slots (0). From 5, 8 to 5, 9 only part 9 is counted.
void CountNewlyWornParts(const OutfitParts& before, const OutfitParts& after) {
    const auto missions = MissionManager::Instance();
    if (!missions) return;
    for (std::size_t slot = 0; slot < after.size(); ++slot) {
        if (after[slot] != 0 && after[slot] != before[slot]) missions->AddCount_Cloth(after[slot]);
    }
}

} // namespace

UserAvatarWearSetData& UserProfileData::WearSet(int set) {
    return m_Wears[ValidSet(set)];
}

const UserAvatarWearSetData& UserProfileData::WearSet(int set) const {
    return m_Wears[ValidSet(set)];
}

void UserProfileData::AvatarWearInitialSet(std::span<const int> ids) {
    m_DefaultWears.SetPartsList(ids);
    for (UserAvatarWearSetData& outfit : m_Wears) {
        outfit.SetPartsList(ids);
    }
}

OutfitParts UserProfileData::AvatarWearGet(int set) const {
    return WearSet(set).PartsList();
}

void UserProfileData::AvatarWearSet(int set, std::span<const int> ids) {
    // A set that does not exist must not overwrite set 0.
    if (!IsWearSet(set)) return;
    m_Wears[set].SetPartsList(ids);
    // Has to follow SetPartsList, so that the bonus is that of the new parts.
    m_Wears[set].BonusCalculate();
}

OutfitParts UserProfileData::AvatarWearDefaultGet() const {
    return m_DefaultWears.PartsList();
}

void UserProfileData::AvatarWearDefaultSet(std::span<const int> ids) {
    m_DefaultWears.SetPartsList(ids);
    m_DefaultWears.BonusCalculate();
}

void UserProfileData::AvatarWearChange(int set) {
    // Stored before the piece is looked up, so the harvest bonus follows the new set even when
    // there is no piece to dress.
    m_SelectedWear = ValidSet(set);

    const auto piece = SceneNodeUtil::FindSceneNodeComponentWithTag<PlayerPiece>("Player", "MyPlayer");
    if (!piece || !piece->cordeSelector()) return;
    const OutfitParts parts = AvatarWearGet(set);
    // Must come before CustomSelector, while the selector still reports the old parts; afterwards
    // there would be no difference to count.
    CountNewlyWornParts(piece->cordeSelector()->nowSetparts(), parts);
    piece->cordeSelector()->CustomSelector({parts});
}

void UserProfileData::AvatarWearBonusCalculate() {
    m_DefaultWears.BonusCalculate();
    for (UserAvatarWearSetData& outfit : m_Wears) {
        outfit.BonusCalculate();
    }
}

float UserProfileData::AvatarWearBonusValue(int set, AvatarDefs::TargetParameter target) const {
    return WearSet(set).totalBonusPer().GetCollectValue(target);
}

float UserProfileData::AvatarWearBonus_DecoHarvest() const {
    return AvatarWearBonusValue(m_SelectedWear, AvatarDefs::TargetParameter::DecoHarvest);
}

int UserProfileData::AvatarWearNormalBonusTextId(int set, int line) const {
    const auto& texts = WearSet(set).normalBonusTextId();
    // A line outside the list gives 0 in place of a text id.
    return line >= 0 && line < std::ssize(texts) ? texts[line] : 0;
}

int UserProfileData::AvatarWearBonus_DecoHarvestCorrectValue(int baseHarvest, int HarvestId) const {
    // An empty harvest stays empty: the event bonus is not added to it.
    if (baseHarvest == 0) return 0;

    int amount = baseHarvest;
    if (IsVisiting()) {
        // A visitor gets a tenth, rounded up: 25 gives 2 + 1 = 3, and 20 gives 2. The outfit's
        // coin multiplier does not apply on a visit.
        amount = baseHarvest / VisitorShareDivisor + (baseHarvest % VisitorShareDivisor > 0 ? 1 : 0);
    } else if (HarvestId == GameDefs::GlobalMasterIdRange::Coin) {
        amount = ScaleHarvest(baseHarvest, AvatarWearBonus_DecoHarvest());
    }
    // The event bonus is added after the rounding and is not scaled: 100 coins at 7 % with an
    // event bonus of 5 give 108 + 5 = 113.
    return amount + EventHarvestBonus(WearSet(m_SelectedWear), HarvestId);
}
