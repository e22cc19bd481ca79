#pragma once

#include "data/defs/AreaDefs.h"
#include "data/defs/MenuDefs.h"
#include "data/defs/MissionDefs.h"
#include "data/user/MyData.h"
#include "data/user/UserAvatarWearSetData.h"
#include "data/wire/BannerInfo.h"
#include "data/wire/LoginBonusCheck.h"
#include "data/wire/LoginBonusGet.h"
#include "data/wire/RewardInfo.h"
#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"
#include "engine/util/DateTime.h"

#include <optional>
#include <string>

struct BatchInfo;
struct UserInfo;

/// One player's profile: identity, level, moves, currencies, outfits, choices and notices. It mirrors the server, whose
/// answers write the fields directly; the operations are the few rules that the client applies itself.
class UserProfileData {
public:
    static constexpr int MAX_LEVEL = 99;
    static constexpr int NUMMOVE_RECOVERY_SECONDS = 300;
    static constexpr int NUMMOVE_RECOVERY_GEMS = 20;
    static constexpr int NUMMOVE_RECOVERY_TICKETS_AMOUNT = 20;
    static constexpr int SHUFFLE_INTERVAL_SECONDS = 14400;
    static constexpr int SHUFFLE_PLAY_GEMS = 5;
    static constexpr int WearSetNum = 3;
    /// The text of a clock that is not running.
    static constexpr const char* StoppedClock = "0";

    /// The values that stand in until the server has answered.
    void CreateDummyData();

    /// The number of the world whose map the player plays.
    int PlayWorld() const { return m_PlayWorld; }

    // Moves. Whatever changes them returns the new count, which may lie above m_MaxMove.
    int NumMove() const { return m_NumMove; }
    void SetNumMove(int value);
    bool NumMoveIsOverMax() const { return m_NumMove >= m_MaxMove; }
    int InitialMoveNum(int count);
    int AddMoveNum(int count);
    /// Adds moves up to twice the maximum.
    int LevelUpMoveNum(int count);
    /// Spends moves, and starts the refill clock if it stood still.
    int SubMoveNum(int count);
    int NumMoveRecoverAllByTicket();
    int NumMoveRecoverAllByGem();

    // The refill clock.
    void Recalculate();
    void UpdateSpontaneousRecovery() { Recalculate(); }
    int NumMoveUpdateSeconds() const;
    /// Seconds until the next move.
    int NumMoveRecoveryRemainSeconds() const;
    /// Seconds until the moves are full.
    int RecoveryRemainTime() const;
    std::string NumMoveRecoveryRemainTimeToString() const;
    std::string RecoveryRemainTimeToString() const;
    /// Takes the server's refill clock, after the maximum and the count, and plans the notice of full moves anew.
    void RecoveryRemainTimeDirectSet(const std::string& text);
    /// Takes the refill clock that an answer carries beside the moves, and keeps the own when it carries none. The
    /// server may have counted a refill into those moves that the own clock has yet to add, a second or so later.
    void TakeMoveClock(const std::string& text);

    // The wait for a free shuffle of the destinations.
    void DistinationShuffleTimeDirectSet(const std::string& text);
    void DistinationShuffleTimeReset();
    int NumDistinationShuffleRemainSeconds() const;
    /// Hours and minutes, rounded up.
    std::string ShuffleRemainTimeToString() const;

    // Currencies. Each returns the new balance, which is never below 0. A gain of coins or apples that would pass the
    // cap is refused whole.
    int AddCoin(int value);
    int AddApple(int value);
    int AddGem(int value);
    int AddTicket(int value);
    int AddRecoveryTicket(int value);
    int AddFriendPoint(int value);
    int SetApple(int value) { return m_Apple = value; }

    // Outfits. Reading or selecting a set outside 0 to 2 gives set 0.
    static bool IsWearSet(int set) { return set >= 0 && set < WearSetNum; }
    UserAvatarWearSetData& WearSet(int set);
    const UserAvatarWearSetData& WearSet(int set) const;
    void AvatarWearInitialSet(std::span<const int> ids);
    OutfitParts AvatarWearGet(int set) const;
    OutfitParts AvatarWearNormalBonusGet(int set) const { return AvatarWearGet(set); }
    void AvatarWearSet(int set, std::span<const int> ids);
    OutfitParts AvatarWearDefaultGet() const;
    void AvatarWearDefaultSet(std::span<const int> ids);
    /// Selects a set and, on the board, dresses the player's piece in it.
    void AvatarWearChange(int set);
    void AvatarWearBonusCalculate();
    float AvatarWearBonusValue(int set, AvatarDefs::TargetParameter target) const;
    float AvatarWearBonus_DecoHarvest() const;
    int AvatarWearNormalBonusTextId(int set, int line) const;
    /// What a ripe amount yields with the worn outfit. On a friend's map it is a tenth.
    int AvatarWearBonus_DecoHarvestCorrectValue(int baseHarvest, int HarvestId) const;

    // The groups of values that many answers carry.
    /// Coins, apples and diamonds.
    void TakeWallet(const UserInfo& info);
    /// The maximum and the count of moves, without the refill clock.
    void TakeMoves(const UserInfo& info);
    /// The worn set, which the server counts from 1.
    void TakeSelectedWear(int serverNumber);
    void TakeBadges(const BatchInfo& badges);

    bool IsRegistedUserBirth() const { return m_BirthYear >= 1 && m_BirthMonth > 0; }
    bool GetUserDataSeSetting() const { return m_IsSeEnable; }
    void SetUserDataSeSetting(bool enable) { m_IsSeEnable = enable; }
    bool GetUserDataBgmSetting() const { return m_IsBgmEnable; }
    void SetUserDataBgmSetting(bool enable) { m_IsBgmEnable = enable; }
    bool GetUserDataPushDiceFullSetting() const { return m_IsPushDiceFullEnable; }
    void SetUserDataPushDiceFullSetting(bool enable) { m_IsPushDiceFullEnable = enable; }
    bool GetUserDataPushMultiNoticeSetting() const { return m_IsPushMultiNoticeEnable; }
    void SetUserDataPushMultiNoticeSetting(bool enable) { m_IsPushMultiNoticeEnable = enable; }

    void SetCommonCharacterMissionId(int missionId, int characterId);
    int GetCommonCharacterMissionId(int characterId) const;
    void SetCommonLimitedMissionId(int id) { m_NowCommonLimitedMissionID = id; }
    int GetCommonLimitedMissionId() const { return m_NowCommonLimitedMissionID; }
    bool GetIsNowLimitedEventOpen() const { return m_IsNowLimitedEventOpen; }
    void SetIsNowLimitedEventOpen(bool isOpen) { m_IsNowLimitedEventOpen = isOpen; }
    /// The limited event that the server named last as the one that runs, open or closed, or 0.
    int GetNowLimitedEventId() const { return m_NowLimitedEventId; }
    void SetNowLimitedEventId(int eventId) { m_NowLimitedEventId = eventId; }
    /// Whether an answer since the login has said which limited event runs, or that none does.
    bool HasReadLimitedEvent() const { return m_IsLimitedEventRead; }
    void SetLimitedEventRead(bool isRead) { m_IsLimitedEventRead = isRead; }
    /// When the limited event that the server named ends: with its period, unless one of its own follows; else none.
    void SetNowLimitedEventEnd(std::optional<engine::DateTime> end) { m_NowLimitedEventEnd = end; }
    /// Whether the limited event that the server named is open and has not ended by `now`: the game's day turns at four
    /// in the morning, and the board learns of the next event only when it is read again.
    bool IsNowLimitedEventRunning(engine::DateTime now) const;
    /// The limited event whose period begins where the named one ends, or 0.
    void SetFollowingLimitedEventId(int eventId) { m_FollowingLimitedEventId = eventId; }
    /// The limited event of which a period runs at `now`: the named one until its end, then the one that follows it,
    /// until the board reads the events again; 0 for none.
    int LimitedEventIdRunningAt(engine::DateTime now) const;

    void NotificationStatusClear() { m_NotificationFlag = {}; }
    bool IsNotificationStatus(MenuDefs::GlobalMenuType type) const;
    int& NotificationCount(MenuDefs::GlobalMenuType type);
    /// Whether that first-time explanation is still to be shown.
    bool IsFirstInfoStatus(MenuDefs::FirstInfoType type) const;
    void SetFirstInfoShown(MenuDefs::FirstInfoType type);

    void SetupRotationBannerList(std::vector<BannerInfo> banners);
    const BannerInfo* GetRotationBannerInfo(int index) const;
    const std::vector<BannerInfo>& GetRotationBannerList() const { return m_RotationBannerSavedList; }

    // Everything that is shown once after a login.
    engine::Routine GerLoginBonusFlow();
    engine::Routine GetLoginBonusData();
    engine::Routine LoginBonusDisplayFlow();
    engine::Routine CheckLoginBonusData();
    engine::Routine OpenLoginBonus();
    engine::Routine OpenEventLoginBonus();
    engine::Routine OpenOtherBonus();
    engine::Routine OpenLoginBonusPickup();
    engine::Routine OpenNews(bool dispBackground);
    engine::Routine OpenOtokuBonusNotice(bool dispBackground);
    void OpenNewLoginBonusWindow(engine::Callback<void()> onClosed);
    void OpenNewEventLoginBonusWindow(engine::Callback<void()> onClosed);

    std::string m_UserID;
    std::string m_UserDisplayID;
    std::string m_UserName;
    std::string m_UserMessage;
    int m_UserLevel = 0;
    int m_NowExp = 0;
    int m_NumMove = 0; ///< Written only through SetNumMove.
    int m_MaxMove = 20;
    std::string m_NumMoveUpdateAt = StoppedClock; ///< The instant from which the next move is counted.
    int m_Coin = 0;
    int m_Apple = 0;
    int m_MaxApple = 0; ///< Computed by the map; until then no apple can be gained.
    int m_Gem = 0;
    int m_Ticket = 0;
    int m_RecoveryTicket = 0;
    int m_FriendPoint = 0;
    std::array<int, static_cast<int>(AreaDefs::Region::Num)> m_HappyPoint{}; ///< The total, then each region.
    int m_SelectedWear = 0;
    std::array<UserAvatarWearSetData, WearSetNum> m_Wears;
    std::string m_Fame;
    int m_GoodPoint = 0;
    std::string m_ShuffleExecuteAt = StoppedClock;
    UserAvatarWearSetData m_DefaultWears;
    int m_PlayWorld = 0;
    int m_TutorialID = 0;
    int m_TutorialPlayCount = 0;

    int m_ExpBeforeRewardAPI = 0;
    std::vector<RewardInfo> m_TemporaryRewardsList; ///< Of the last mission reward, for the report window.
    bool m_TemporaryRewardsHavePresent = false;
    int m_ExpBeforeAdd = 0;
    int m_UserLevelBeforeAdd = 0;

    int m_BirthYear = 0;
    int m_BirthMonth = 0;
    int m_UserAge = 0;
    int m_TotalMonthPay = 0;

    bool m_IsLoginBonus = true;
    std::optional<LoginBonusCheck::LoginBonusInfo> m_LoginBonusInfo;
    std::vector<LoginBonusCheck::LoginBonusContents> m_LoginBonusContents;
    std::vector<LoginBonusCheck::LoginBonusPickups> m_LoginBonusPickups;
    std::optional<LoginBonusGet::LoginBonusInfo> m_GetLoginBonusInfo;
    std::vector<LoginBonusGet::LoginBonusContents> m_GetLoginBonusContents;
    std::optional<LoginBonusGet::FriendBonusInfo> m_GetFriendBonus;
    bool m_LoginBonusLastDay = false;
    bool m_IsNowLogin = true; ///< The flow that follows a login has not run yet.
    bool m_IsResetDailyMission = false;

    int m_ArrivedNormalGoalId = 0; ///< The city reached in this turn.
    int m_ArrivedMultiGoalId = 0;

    bool m_IsSeEnable = true;
    bool m_IsBgmEnable = true;
    bool m_IsPushDiceFullEnable = true;
    bool m_IsPushMultiNoticeEnable = true;

    int m_NowCommonLimitedMissionID = 0;
    bool m_IsCommonCharacterMissionBegin = true;
    std::array<int, MissionDefs::MissionCharacters.size()> m_NowCommonCharacterMissionIdByCharacter{};
    bool m_IsNowLimitedEventOpen = false;
    int m_NowLimitedEventId = 0;
    bool m_IsLimitedEventRead = false;                    ///< Not stored: each login reads the event anew.
    std::optional<engine::DateTime> m_NowLimitedEventEnd; ///< Not stored, as above.
    int m_FollowingLimitedEventId = 0;                    ///< Not stored, as above.
    int m_CommonLimitedMissionNum = 0;

    int m_RosamelAppearCount = 0;
    int m_RosamelReturnCount = 0;
    int m_RosamelBadgeCount = 0;
    int m_RosamelHideTurn = 0;
    int m_RosamelAppearTurn = 0;
    int m_RosamelPosition = 0; ///< A map id.
    bool m_RosamelAppearance = false;
    /// Not stored: the board's load could not read the rival, who is read again at a turn's end.
    bool m_IsRosamelUnread = false;

    int m_TutorialServerPlayNumber = 0;
    bool m_TutorialEnd = false;
    std::array<int, static_cast<int>(MenuDefs::GlobalMenuType::Num)> m_NotificationFlag{};
    std::array<bool, static_cast<int>(MenuDefs::FirstInfoType::Num)> m_FirstInfoFlag{};
    std::vector<BannerInfo> m_BannerHomeSavedList;
    bool m_IsAlreadyReadOtokuBonusFlag = false;
    bool m_IsNoticeOtokuBonusFlag = false;
    std::vector<BannerInfo> m_RotationBannerSavedList;

    // The stored copy leaves out the shuffle clock and the rotating banners.
    FIELDS(m_UserID, m_UserDisplayID, m_UserName, m_UserMessage, m_UserLevel, m_NowExp, m_NumMove, m_MaxMove,
           m_NumMoveUpdateAt, m_Coin, m_Apple, m_MaxApple, m_Gem, m_Ticket, m_RecoveryTicket, m_FriendPoint,
           m_HappyPoint, m_SelectedWear, m_Wears, m_Fame, m_GoodPoint, m_DefaultWears, m_PlayWorld, m_TutorialID,
           m_TutorialPlayCount, m_ExpBeforeRewardAPI, m_TemporaryRewardsList, m_TemporaryRewardsHavePresent,
           m_ExpBeforeAdd, m_UserLevelBeforeAdd, m_BirthYear, m_BirthMonth, m_UserAge, m_TotalMonthPay, m_IsLoginBonus,
           m_LoginBonusInfo, m_LoginBonusContents, m_LoginBonusPickups, m_GetLoginBonusInfo, m_GetLoginBonusContents,
           m_GetFriendBonus, m_LoginBonusLastDay, m_IsNowLogin, m_IsResetDailyMission, m_ArrivedNormalGoalId,
           m_ArrivedMultiGoalId, m_IsSeEnable, m_IsBgmEnable, m_IsPushDiceFullEnable, m_IsPushMultiNoticeEnable,
           m_NowCommonLimitedMissionID, m_IsCommonCharacterMissionBegin, m_NowCommonCharacterMissionIdByCharacter,
           m_IsNowLimitedEventOpen, m_NowLimitedEventId, m_CommonLimitedMissionNum, m_RosamelAppearCount,
           m_RosamelReturnCount, m_RosamelBadgeCount, m_RosamelHideTurn, m_RosamelAppearTurn, m_RosamelPosition,
           m_RosamelAppearance, m_TutorialServerPlayNumber, m_TutorialEnd, m_NotificationFlag, m_FirstInfoFlag,
           m_BannerHomeSavedList, m_IsAlreadyReadOtokuBonusFlag, m_IsNoticeOtokuBonusFlag)
};
