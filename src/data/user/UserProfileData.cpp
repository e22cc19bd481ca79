/*
 * Applies the few rules that the client keeps over a profile mirrored from the server. The Take
 * methods copy groups of values out of an answer, while the Add methods change one balance at a
 * time and return what is left. Gems, tickets and friend points share one clamped sum, whereas
 * coins and apples go through a capped one. Missions by character, notice counts and first-time
 * flags sit in fixed arrays, reached by a looked-up slot or by the enum's value.
 */
#include "data/user/UserProfileData.h"

#include "data/user/Counts.h"
#include "data/wire/BatchInfo.h"
#include "data/wire/UserInfo.h"

namespace {

constexpr OutfitParts PlaceholderOutfit = {6000005, 0, 6000013, 0, 6000001, 6000003};

// The position in MissionCharacters doubles as the index into the profile's array of missions,
// which has that list's size, so a slot that is found is in range.
std::optional<std::size_t> CharacterSlot(int characterId) {
    const auto& characters = MissionDefs::MissionCharacters;
    const auto found = std::ranges::find(characters, static_cast<MissionDefs::MissionCharacterID>(characterId));
    if (found == characters.end()) return std::nullopt;
    return found - characters.begin();
}

// Spending passes a negative value. The sum is widened before it is clamped, and it stops at zero:
// 5 with -20 gives 0.
int AddTo(int& balance, int value) {
    return balance = ClampCount(WideSum(balance, value));
}

} // namespace

void UserProfileData::CreateDummyData() {
    *this = {};
    m_UserName = "おなまえ";
    m_UserMessage = "よろしくお願いします";
    m_UserID = "11111111";
    m_UserLevel = 1;
    // The reset above has put the maximum back to its default, so the count starts full and the
    // refill clock stands still.
    SetNumMove(m_MaxMove);
    AvatarWearInitialSet(PlaceholderOutfit);
    m_PlayWorld = 1;
    m_TutorialPlayCount = 1;
    m_IsLoginBonus = false;
}

bool UserProfileData::IsNowLimitedEventRunning(engine::DateTime now) const {
    // Without an end the event runs as long as it is open; at the very instant of its end it no
    // longer does.
    return m_IsNowLimitedEventOpen && (!m_NowLimitedEventEnd || now < *m_NowLimitedEventEnd);
}

int UserProfileData::LimitedEventIdRunningAt(engine::DateTime now) const {
    if (!m_IsNowLimitedEventOpen) return 0;
    return IsNowLimitedEventRunning(now) ? m_NowLimitedEventId : m_FollowingLimitedEventId;
}

int UserProfileData::AddCoin(int value) {
    return m_Coin = AddWithinCap(m_Coin, value, GameDefs::MaxValue::Coin);
}

int UserProfileData::AddApple(int value) {
    return m_Apple = AddWithinCap(m_Apple, value, m_MaxApple);
}

int UserProfileData::AddGem(int value) {
    return AddTo(m_Gem, value);
}

int UserProfileData::AddTicket(int value) {
    return AddTo(m_Ticket, value);
}

int UserProfileData::AddRecoveryTicket(int value) {
    return AddTo(m_RecoveryTicket, value);
}

int UserProfileData::AddFriendPoint(int value) {
    return AddTo(m_FriendPoint, value);
}

void UserProfileData::TakeWallet(const UserInfo& info) {
    m_Coin = info.purrel_coins_num;
    m_Apple = info.apples_num;
    m_Gem = info.purrel_gems_num;
}

void UserProfileData::TakeMoves(const UserInfo& info) {
    // The maximum goes first, because setting the count compares against it. With an old maximum
    // of 20 and a new one of 25, a count of 22 set first would stop the refill clock.
    m_MaxMove = info.movable_count_max;
    InitialMoveNum(info.movable_count_remain);
}

void UserProfileData::TakeSelectedWear(int serverNumber) {
    m_SelectedWear = serverNumber >= 1 && serverNumber <= WearSetNum ? serverNumber - 1 : 0;
}

void UserProfileData::TakeBadges(const BatchInfo& badges) {
    using enum MenuDefs::GlobalMenuType;
    NotificationCount(MailBox) = badges.present;
    NotificationCount(Friend) = badges.friend_;
    // An answer without this list leaves the earlier count alone; one with an empty list sets it
    // to 0.
    if (!badges.gacha_free) return;

    NotificationCount(Gacha) = 0;
    for (const BatchInfo::GachaInfo& gacha : *badges.gacha_free) {
        AddTo(NotificationCount(Gacha), gacha.free);
    }
}

void UserProfileData::SetCommonCharacterMissionId(int missionId, int characterId) {
    if (const auto slot = CharacterSlot(characterId)) m_NowCommonCharacterMissionIdByCharacter[*slot] = missionId;
}

int UserProfileData::GetCommonCharacterMissionId(int characterId) const {
    const auto slot = CharacterSlot(characterId);
    // An unknown character reads as 0, just as setting a mission for one changes nothing.
    return slot ? m_NowCommonCharacterMissionIdByCharacter[*slot] : 0;
}

bool UserProfileData::IsNotificationStatus(MenuDefs::GlobalMenuType type) const {
    return m_NotificationFlag.at(static_cast<std::size_t>(type)) > 0;
}

int& UserProfileData::NotificationCount(MenuDefs::GlobalMenuType type) {
    return m_NotificationFlag.at(static_cast<std::size_t>(type));
}

bool UserProfileData::IsFirstInfoStatus(MenuDefs::FirstInfoType type) const {
    return !m_FirstInfoFlag.at(static_cast<std::size_t>(type));
}

void UserProfileData::SetFirstInfoShown(MenuDefs::FirstInfoType type) {
    m_FirstInfoFlag.at(static_cast<std::size_t>(type)) = true;
}

void UserProfileData::SetupRotationBannerList(std::vector<BannerInfo> banners) {
    m_RotationBannerSavedList = std::move(banners);
}

const BannerInfo* UserProfileData::GetRotationBannerInfo(int index) const {
    const bool exists = index >= 0 && index < std::ssize(m_RotationBannerSavedList);
    // The pointer leads into the saved list, so it must not be kept past the next
    // SetupRotationBannerList.
    return exists ? &m_RotationBannerSavedList[index] : nullptr;
}
