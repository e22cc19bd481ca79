#pragma once

#include "data/user/UserProfileData.h"
#include "foundation/Engine.h"

class AvatarCordeSelector;
namespace MasterData {
struct MasterCordeEventBonusData;
} // namespace MasterData
namespace QMLib {
class ImageSelector;
} // namespace QMLib

/// The player's avatar inside a window. It keeps working copies of the three outfit sets, so that parts can be tried
/// on; only the Save operations and SetActiveWearData write the profile.
class CordeAvatarPreview : public Component {
public:
    using Part = MasterData::MasterCordeData;

    /// Starts afresh from the profile. `onUpdate` runs whenever another set is shown.
    void Initialize(Callback<void()> onUpdate, bool showDefault);
    Ref<AvatarCordeSelector> PreviewAvatar() const { return m_Avatar; }
    void SetActive(bool active);
    void UpdateSelectData();
    void OnBeforeButton() { SwitchSet(-1); }
    void OnNextButton() { SwitchSet(1); }

    /// Takes `removeId` off, and then puts `setId` on, or takes it off when it is worn.
    void SetCorde(int removeId, int setId, bool playMotion);
    void PlayWearingMotion();

    // What is being tried on.
    OutfitParts WornParts() const;
    bool IsWearingCorde(int partId) const;
    /// 0 for the slots that the wardrobe does not offer.
    int GetCordeId(AvatarDefs::Parts slot) const;
    /// The worn part that covers a slot, or null.
    const Part* GetSameCategoryData(AvatarDefs::Parts slot) const;
    int GetSeriseId() const { return TriedOutfit().GetSeriesId(); }
    int GetTotalCordePoint() const { return TriedOutfit().dressingPoint(); }
    OutfitBonus GetNormalBonus() const { return TriedOutfit().GetNormalBonus(); }
    std::vector<const Part*> GetEventBonusCorde() const { return TriedOutfit().GetEventBonusCorde(); }

    /// The line of the event bonus that most of the parts share.
    static std::string GetEventBonusText(const std::vector<const Part*>& parts);
    static std::string GetEventBonusText(int bonusId, int value);
    /// The bonus of a group of parts that share one event bonus, summed over them.
    static std::string GetEventBonusTextFromArray(const std::vector<const Part*>& group);
    static std::string GetEventBonusTargetName(const MasterData::MasterCordeEventBonusData& bonus);

    // How the working copies differ from the profile.
    bool NotMatchWithWearingDataNum() const { return m_SelectDataId != MyProfile().m_SelectedWear; }
    /// Also brings the edited copy up to date with the avatar.
    bool IsDifferentAnyAvatarData();
    bool IsDefferentAvatarData(int set) const;
    bool IsDefferentNowAvatarData() const { return IsDefferentAvatarData(m_SelectDataId); }
    bool IsDefferentOtherAvatarData() const { return !GetOtherChangeAvatarDataNumList().empty(); }
    std::vector<int> GetOtherChangeAvatarDataNumList() const;

    void SaveSelectedAvatarDataNum();
    /// Leaves the profile's selection as it is.
    void SaveAllAvatarData();
    void SaveNowAvatarData();
    void SaveOtherAvatarData();
    /// Gives the avatar's hair and face to the three sets and to the default set.
    void SaveNowAvatarFaceAndHairData();
    /// Makes the edited set the worn one, on the board too.
    void SetActiveWearData();

private:
    DESCRIBED;

    void SwitchSet(int step);
    UserAvatarWearSetData TriedOutfit() const;

    // The sprites of a set's number, taking the set's number from 1, while it is edited and while it is not.
    std::string ActiveIconName = "Num_corde0{0}a";
    std::string InactiveIconName = "Num_corde0{0}b";
    Ref<Object> m_AvatarTemplate;
    Ref<Object> m_AvatarRoot;
    std::vector<Ref<QMLib::ImageSelector>> m_IconList; ///< One for each set, or none where sets cannot be switched.
    Ref<AvatarCordeSelector> m_Avatar;
    int m_SelectDataId = 0;
    std::array<OutfitParts, UserProfileData::WearSetNum> m_LocalWearSetDataList{};
    Callback<void()> m_UpdateCallback;
};
