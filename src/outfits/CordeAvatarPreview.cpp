/*
 * Lets the player try outfits on an avatar, working on local copies of the profile's wear sets.
 * Initialize comes first: it creates the avatar, copies the sets and stores the callback. SetCorde
 * changes only the avatar, while SwitchSet and IsDifferentAnyAvatarData write what it wears into
 * the local copy of the selected set. One of these must therefore run after a change and before
 * the methods that compare or save the local copies. The profile stays as it was until a Save
 * method or SetActiveWearData is called.
 */
#include "outfits/CordeAvatarPreview.h"

#include "data/master/MasterDataManager.h"
#include "data/master/records/MasterCordeData.h"
#include "data/master/records/MasterCordeEventBonusData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Describe.h"
#include "engine/util/Format.h"
#include "outfits/AvatarCordeSelector.h"
#include "ui/screens/MenuUtility.h"
#include "ui/screens/MenuUtilityObjects.h"
#include "ui/widgets/ImageSelector.h"

DESCRIBE(CordeAvatarPreview, Component) {
    FIELD(ActiveIconName);
    FIELD(InactiveIconName);
    FIELD(m_AvatarTemplate);
    FIELD(m_AvatarRoot);
    FIELD(m_IconList);
    HANDLER(OnBeforeButton);
    HANDLER(OnNextButton);
}

using AvatarDefs::Parts;

namespace {

constexpr int WearingMotionNum = 3;
/// In the order in which they are asked what they cover.
constexpr std::array WardrobeSlots = {Parts::Accessary, Parts::Eyeware, Parts::Head,
                                      Parts::Hand,      Parts::Tops,    Parts::Bottom};

} // namespace

void CordeAvatarPreview::Initialize(Callback<void()> onUpdate, bool showDefault) {
    // Stored before UpdateSelectData below, which calls it, so it has to be callable.
    m_UpdateCallback = std::move(onUpdate);
    // A second call reuses the avatar but reloads the sets and the selection, which drops changes
    // that were not saved.
    if (!m_Avatar) {
        m_Avatar = MenuUtility::CreateObject(m_AvatarTemplate, m_AvatarRoot)->Get<AvatarCordeSelector>();
        MenuUtility::SetLayerChildren(m_Avatar->GetObject(), m_AvatarRoot->Layer());
    }
    const UserProfileData& profile = MyProfile();
    m_SelectDataId = UserProfileData::IsWearSet(profile.m_SelectedWear) ? profile.m_SelectedWear : 0;
    // The transform overwrites existing entries and does not grow the list, which must already be
    // as long as m_Wears.
    std::ranges::transform(profile.m_Wears, m_LocalWearSetDataList.begin(), &UserAvatarWearSetData::PartsList);
    m_Avatar->Initialize(m_LocalWearSetDataList[m_SelectDataId], profile.AvatarWearDefaultGet());
    UpdateSelectData();
    // Has to follow UpdateSelectData, which would otherwise dress the avatar in the selected set
    // again.
    if (showDefault) m_Avatar->CustomSelector({profile.AvatarWearDefaultGet()});
}

void CordeAvatarPreview::SetActive(bool active) {
    if (m_Avatar) m_Avatar->GetObject().SetActive(active);
}

void CordeAvatarPreview::UpdateSelectData() {
    if (m_IconList.empty() || !m_Avatar) return;
    m_Avatar->CustomSelector({m_LocalWearSetDataList[m_SelectDataId]});
    m_UpdateCallback();
    for (int set = 0; set < std::ssize(m_IconList); ++set) {
        // Icons are numbered from 1, so set 0 uses the name formatted with 1.
        m_IconList[set]->Apply(Format(set == m_SelectDataId ? ActiveIconName : InactiveIconName, set + 1));
    }
}

void CordeAvatarPreview::SwitchSet(int step) {
    if (!m_Avatar) return;
    // Written back before the index moves, or the changes would be lost when the avatar is dressed
    // in the next set.
    m_LocalWearSetDataList[m_SelectDataId] = WornParts();
    // The selection stops at both ends and does not wrap: a step of -1 from set 0 stays at 0.
    m_SelectDataId = std::clamp(m_SelectDataId + step, 0, UserProfileData::WearSetNum - 1);
    UpdateSelectData();
}

void CordeAvatarPreview::SetCorde(int removeId, int setId, bool playMotion) {
    if (!m_Avatar) return;
    // With equal ids the part must stay on until the test below: taken off here, it would count as
    // not worn and be put straight back on.
    if (removeId != setId) m_Avatar->PartsRemove(removeId);
    if (IsWearingCorde(setId)) {
        m_Avatar->PartsRemove(setId);
    } else {
        m_Avatar->PartsSet(setId);
    }
    if (playMotion) PlayWearingMotion();
}

void CordeAvatarPreview::PlayWearingMotion() {
    const auto animator = m_Avatar ? m_Avatar->GetObject().Get<Animator>() : Ref<Animator>();
    // The range passed is 1 to 4 with the upper end exclusive, which gives Coord01, Coord02 or
    // Coord03.
    if (animator) animator->SetTrigger(Format("Coord0{0}", Local<Random>().Range(1, WearingMotionNum + 1)));
}

OutfitParts CordeAvatarPreview::WornParts() const {
    return m_Avatar ? m_Avatar->nowSetparts() : OutfitParts{};
}

bool CordeAvatarPreview::IsWearingCorde(int partId) const {
    // An id of 0 marks a slot without a part of its own, so it must not match the zeros in the
    // list.
    return partId > 0 && std::ranges::count(WornParts(), partId) > 0;
}

int CordeAvatarPreview::GetCordeId(Parts slot) const {
    // Slots outside the wardrobe, such as hair and face, give 0 even though the avatar has parts
    // there.
    return std::ranges::count(WardrobeSlots, slot) > 0 ? WornParts()[static_cast<int>(slot)] : 0;
}

// Finds the worn part that covers the slot, not the one that sits in it. If several cover it, the
// order of WardrobeSlots decides.
const CordeAvatarPreview::Part* CordeAvatarPreview::GetSameCategoryData(Parts slot) const {
    for (const Parts wornSlot : WardrobeSlots) {
        const Part* part = Master().GetMasterCordeData(GetCordeId(wornSlot));
        if (part && std::ranges::count(part->RejectCategoryId(), slot) > 0) return part;
    }
    return nullptr;
}

UserAvatarWearSetData CordeAvatarPreview::TriedOutfit() const {
    UserAvatarWearSetData outfit;
    // Taken from the avatar and not from the local copy, so parts just tried on count towards the
    // bonus.
    outfit.SetPartsList(WornParts());
    outfit.BonusCalculate();
    return outfit;
}

std::string CordeAvatarPreview::GetEventBonusText(const std::vector<const Part*>& parts) {
    int bonusId = 0;
    std::ptrdiff_t largestGroup = 0;
    for (auto part = parts.begin(); part != parts.end(); ++part) {
        // Counted from here on, a group has its full size only at its first part. Of equal groups the later wins.
        const auto size = std::ranges::count(part, parts.end(), (*part)->EventBonusId, &Part::EventBonusId);
        // With bonus ids 5, 7, 5, 7 the counts are 2, 2, 1, 1: 5 is chosen first, 7 replaces it on
        // the tie, and the last two are skipped.
        if (size < largestGroup) continue;
        largestGroup = size;
        bonusId = (*part)->EventBonusId;
    }
    std::vector<const Part*> group;
    std::ranges::copy_if(parts, std::back_inserter(group),
                         [bonusId](const Part* part) { return part->EventBonusId == bonusId; });
    return GetEventBonusTextFromArray(group);
}

// The parts must share one bonus id, because the first part's bonus supplies the text for the
// whole group.
std::string CordeAvatarPreview::GetEventBonusTextFromArray(const std::vector<const Part*>& group) {
    if (group.empty()) return {};
    const auto* bonus = Master().GetMasterCordeEventBonusData(group.front()->EventBonusId);
    if (!bonus) return {};
    const std::string format = Master().GetText(TextCategory::CordeBonus, bonus->DescriptionId, false);
    if (format.empty()) return {};
    // The parameters add up across the group: parts worth 5 and 10 are shown as 15.
    int sum = 0;
    for (const Part* part : group) {
        sum += part->EventBonusParam;
    }
    return Format(format, GetEventBonusTargetName(*bonus), sum);
}

/// Event points are named among the crystals.
std::string CordeAvatarPreview::GetEventBonusTargetName(const MasterData::MasterCordeEventBonusData& bonus) {
    switch (bonus.BonusType) {
    case AvatarDefs::EventBonusType::CrystalGet:
    case AvatarDefs::EventBonusType::EventPointGet: return Master().GetText(TextCategory::CrystalName, bonus.TargetId);
    default: return {};
    }
}

std::string CordeAvatarPreview::GetEventBonusText(int bonusId, int value) {
    const auto* bonus = Master().GetMasterCordeEventBonusData(bonusId);
    if (!bonus) return {};
    const std::string format = Master().GetText(TextCategory::CordeBonus, bonus->DescriptionId, false);
    const std::string target = GetEventBonusTargetName(*bonus);
    // A bonus type without a target name gives no text here, whereas the group version still
    // formats its text with an empty name.
    if (format.empty() || target.empty()) return {};
    return Format(format, target, value);
}

bool CordeAvatarPreview::IsDifferentAnyAvatarData() {
    // The comparisons read the local copy, so it must first receive what the avatar wears now.
    if (m_Avatar) m_LocalWearSetDataList[m_SelectDataId] = WornParts();
    return IsDefferentNowAvatarData() || IsDefferentOtherAvatarData();
}

bool CordeAvatarPreview::IsDefferentAvatarData(int set) const {
    // Without an avatar, or for a number that is not a wear set, the answer is false and the list
    // is not indexed.
    return m_Avatar && UserProfileData::IsWearSet(set) && m_LocalWearSetDataList[set] != MyProfile().AvatarWearGet(set);
}

std::vector<int> CordeAvatarPreview::GetOtherChangeAvatarDataNumList() const {
    std::vector<int> sets;
    for (int set = 0; set < UserProfileData::WearSetNum; ++set) {
        if (set != m_SelectDataId && IsDefferentAvatarData(set)) sets.push_back(set);
    }
    return sets;
}

void CordeAvatarPreview::SaveSelectedAvatarDataNum() {
    MyProfile().m_SelectedWear = m_SelectDataId;
}

// Stores the contents of the sets but not which one is selected.
void CordeAvatarPreview::SaveAllAvatarData() {
    for (int set = 0; set < UserProfileData::WearSetNum; ++set) {
        MyProfile().AvatarWearSet(set, m_LocalWearSetDataList[set]);
    }
}

void CordeAvatarPreview::SaveNowAvatarData() {
    MyProfile().AvatarWearSet(m_SelectDataId, m_LocalWearSetDataList[m_SelectDataId]);
    SaveSelectedAvatarDataNum();
}

// Changes to the selected set stay unsaved, although its number is stored as the selection.
void CordeAvatarPreview::SaveOtherAvatarData() {
    for (const int set : GetOtherChangeAvatarDataNumList()) {
        MyProfile().AvatarWearSet(set, m_LocalWearSetDataList[set]);
    }
    SaveSelectedAvatarDataNum();
}

// Hair and face are shared by the outfits, so the parts worn now go into the default wear and into
// every set of the profile.
void CordeAvatarPreview::SaveNowAvatarFaceAndHairData() {
    if (!m_Avatar) return;
    UserProfileData& profile = MyProfile();
    for (const Parts slot : {Parts::Hair, Parts::Face}) {
        const int partId = WornParts()[static_cast<int>(slot)];
        profile.m_DefaultWears.SetPartsID(slot, partId);
        for (UserAvatarWearSetData& outfit : profile.m_Wears) {
            outfit.SetPartsID(slot, partId);
        }
    }
    // Run once after both slots are written, so the bonuses are worked out from the final parts.
    profile.AvatarWearBonusCalculate();
}

void CordeAvatarPreview::SetActiveWearData() {
    if (m_Avatar) MyProfile().AvatarWearChange(m_SelectDataId);
}
