// What is shown once after a login: the login-bonus sheets, the daily friend bonus, the pickup banners, the news and
// the currency-shop notice. The server has granted every reward by then; this only shows them.
#include "data/user/UserProfileData.h"

#include "app/tutorial/TutorialManager.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserMissionData.h"
#include "engine/core/Log.h"
#include "engine/scene/Waits.h"
#include "engine/util/Format.h"
#include "events/login/EventLoginBonusWindow.h"
#include "events/login/LoginBonusCalls.h"
#include "events/login/LoginBonusPickupWindow.h"
#include "foundation/Engine.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuDialogDecide.h"

#include <algorithm>
#include <set>

namespace {

// The ids down to OtokuGoShop are looked up through HomeText, while OkButton and the three names
// after it go through GlobalText, so an id must be passed to its own lookup.
constexpr int FriendBonusNoneTitle = 2001001;
constexpr int FriendBonusNoneMessage = 2001002;
constexpr int FriendBonusContactTitle = 2002001;
constexpr int FriendBonusContactFriendNum = 2002002;
constexpr int FriendBonusContactGood = 2002005;
constexpr int FriendBonusContactPoint = 2002006;
constexpr int FriendBonusContactWarning = 2002007;
constexpr int FriendBonusHarvestTitle = 2003001;
constexpr int FriendBonusHarvestMessage = 2003002;
constexpr int FriendBonusHarvestItem = 2003003;
constexpr int OtokuNoticeTitle = 1407001;
constexpr int OtokuNoticeMessage = 1407002;
constexpr int OtokuGoShop = 1407003;
constexpr int OkButton = 103;
constexpr int CoinName = 100001;
constexpr int AppleName = 100002;
constexpr int FriendPointName = 100061;
/// The sheet of the daily friend bonus, whose receipt also restarts the daily missions.
constexpr int DailyBonusId = 0;

/// The login-bonus lines go to the log in every build, a player's build too.
void LogLoginBonus(std::string_view line) {
    engine::Log(engine::LogLevel::Info, line);
}

std::string GlobalText(int id) {
    return Master().GetText(TextCategory::Global, id);
}

// Without a tutorial manager the tutorial counts as not running, so the flow goes on.
bool IsTutorialRunning() {
    const auto& tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsNowEnableTutorial();
}

/// A one-button notice of the flow, which keeps its own dimming for its whole run.
RoutineOf<bool> ShowNotice(std::string title, std::string message, std::string buttonName) {
    const MenuDialogDecide::OpenParameter custom{.ButtonName = std::move(buttonName)};
    const auto parameter = DialogParameter::With(custom, std::move(title), std::move(message));
    const DialogValue answer = co_await ShowDialog(MenuDialogId::Decide, parameter, false);
    co_return answer.IsYes();
}

/// Today's day on the sheet: that of the first day granted, and never before the first.
int TodayOnSheet(const std::vector<LoginBonusGet::LoginBonusContents>& granted) {
    // An empty list gives 1, as does a first entry of 0 or less; a first entry of day 5 gives 5.
    if (granted.empty()) return 1;
    return std::max(granted.front().login_day, 1);
}

// Each piece is added only when its count is above zero, and nothing is put between the pieces
// here. With contact_count 3, good_count 0 and friend_point 30 the text is the friend line
// followed by the point line.
std::string ContactBonusText(const LoginBonusGet::FriendBonusInfo& bonus) {
    std::string text;
    if (bonus.contact_count > 0) text += Format(HomeText(FriendBonusContactFriendNum), bonus.contact_count);
    if (bonus.good_count > 0) text += Format(HomeText(FriendBonusContactGood), bonus.good_count);
    if (bonus.friend_point > 0) {
        text += Format(HomeText(FriendBonusContactPoint), GlobalText(FriendPointName), bonus.friend_point);
    }
    if (bonus.delete_flag > 0) text += HomeText(FriendBonusContactWarning);
    return text;
}

// The line with the number of friends comes first in every case; coins and apples then share one
// format, each left out at zero.
std::string HarvestBonusText(const LoginBonusGet::FriendBonusInfo& bonus) {
    std::string text = Format(HomeText(FriendBonusHarvestMessage), bonus.harvest_friend_count);
    const std::string itemFormat = HomeText(FriendBonusHarvestItem);
    if (bonus.purrel_coins_num > 0) text += Format(itemFormat, GlobalText(CoinName), bonus.purrel_coins_num);
    if (bonus.apples_num > 0) text += Format(itemFormat, GlobalText(AppleName), bonus.apples_num);
    return text + "\n";
}

/// Whatever the next sheet answers, the opener only learns that it has closed.
MenuDialogManager::OnDialogClose WhenClosed(Callback<void()> onClosed) {
    // The lambda keeps its own copy of the callback, because the parameter is gone by the time the
    // dialog closes.
    return MenuDialogManager::OnDialogClose::Unowned([onClosed](const DialogValue&) { onClosed(); });
}

// The set gathers ids over all passes of the login, and a banner listed twice is held once.
void NoteBanners(const std::vector<LoginBonusCheck::LoginBonusPickups>& banners, std::set<int>& shown) {
    for (const auto& banner : banners)
        shown.insert(banner.login_bonus_id);
}

/// The check after a pass lists no sheet, and only banners that this login has shown already.
bool IsOnlyBannersShownAgain(const UserProfileData& profile, const std::set<int>& shownBanners) {
    // An empty set of shown banners has to be ruled out here, since all_of is true for an empty
    // list and would end the loop with nothing shown. With 4 and 7 shown, a list of 7 alone gives
    // true, while 7 and 9 gives false because 9 is new.
    if (!profile.m_IsLoginBonus || profile.m_LoginBonusInfo || shownBanners.empty()) return false;
    return std::ranges::all_of(profile.m_LoginBonusPickups,
                               [&](const auto& banner) { return shownBanners.contains(banner.login_bonus_id); });
}

} // namespace

// Each pass of the loop fetches the due sheet, shows it or the banners, and then checks again;
// another pass follows only if m_IsLoginBonus is set at that point. News, shop notice and daily
// missions come after the loop, in that order. m_IsNowLogin must be set on entry and is cleared at
// the end, so a second call in the same login shows nothing. A running tutorial clears it too,
// which drops the display for this login.
Routine UserProfileData::GerLoginBonusFlow() {
    if (IsTutorialRunning()) {
        m_IsNowLogin = false;
        co_return;
    }
    if (!m_IsNowLogin) co_return;
    const auto& menu = GameMenuController::Instance();
    // This background stays open across all the dialogs, which is why the news and the notice are
    // opened with false. The loop is left by break and not by co_return, so that CloseBackground
    // below is still reached.
    if (menu) menu->OpenBackground(true);
    std::set<int> shownBanners;
    while (m_IsLoginBonus) {
        // A pass with banners alone and a failed get both leave m_IsLoginBonus set; this value
        // tells them apart after the call.
        const bool isSheetDue = m_LoginBonusInfo && m_LoginBonusInfo->login_bonus_id >= 0;
        co_await GetLoginBonusData();
        // A get that failed leaves the bonus due; showing an earlier pass's answer would stamp a false day.
        if (isSheetDue && m_IsLoginBonus) break;
        // Noted before the check further down, which can empty the list.
        if (!isSheetDue) NoteBanners(m_LoginBonusPickups, shownBanners);
        co_await LoginBonusDisplayFlow();
        co_await CheckLoginBonusData();
        co_await NextFrame();
        // A sheet due after the banners is still received and shown, but banners come once in a login: a server that
        // lists them again, as one whose view it could not book, would otherwise show them for ever.
        if (IsOnlyBannersShownAgain(*this, shownBanners)) break;
    }
    co_await OpenNews(false);
    // OpenOtokuBonusNotice sets the second flag itself, so the notice does not come back while
    // that flag stands.
    if (m_IsNoticeOtokuBonusFlag && !m_IsAlreadyReadOtokuBonusFlag) co_await OpenOtokuBonusNotice(false);
    if (m_IsResetDailyMission) co_await MyMissions().RestartDailyMissionDataFlow();
    if (menu) menu->CloseBackground();
    // A break leaves the loop with this flag still set, so it is cleared here as well.
    m_IsLoginBonus = false;
    m_IsNowLogin = false;
    co_await NextFrame();
}

// Fetches the result of the due sheet and stores it for LoginBonusDisplayFlow. Without a header,
// or with an id below 0, it returns at once and sends nothing, which is the normal course of a
// pass with banners alone.
Routine UserProfileData::GetLoginBonusData() {
    if (!m_LoginBonusInfo || m_LoginBonusInfo->login_bonus_id < 0) co_return;
    const int sheetId = m_LoginBonusInfo->login_bonus_id;
    // The flag is set before the request goes out and is read by GerLoginBonusFlow only after the
    // sheets and the news, so the missions restart behind everything else.
    if (sheetId == DailyBonusId) {
        m_IsResetDailyMission = true;
        UserDataManager::Instance()->SaveData();
    }
    const auto answer = co_await Call<NetworkRequestLoginBonusGet>(sheetId);
    LogLoginBonus(Format("LoginBonusGet Result:{0}", static_cast<int>(answer.result_code)));
    if (!answer) {
        LogLoginBonus("LoginBonusGet ERROR");
        co_await NextFrame();
        co_return;
    }
    LogLoginBonus("LoginBonusGet SUCCESS");
    // Only a good answer clears the flag. The caller takes a flag that is still set after a due
    // sheet as a failed get, so the error path above must leave it alone.
    m_IsLoginBonus = false;
    // Without a day list there is no sheet to show, so the header is dropped with it.
    m_GetLoginBonusInfo = answer.login_bonus_contents ? answer.login_bonus_info : std::nullopt;
    // An absent list becomes an empty one, so that no days of an earlier sheet stay behind.
    m_GetLoginBonusContents = answer.login_bonus_contents.value_or(std::vector<LoginBonusGet::LoginBonusContents>());
    m_GetFriendBonus = answer.friend_bonus;
    m_LoginBonusLastDay = answer.is_last_date;
    co_await NextFrame();
}

// Shows one kind of thing per pass, and the order of the tests is the priority: a sheet with days,
// then the daily friend bonus, then the banners. A header of id 0 that comes with days is
// therefore treated as a sheet and not as the friend bonus.
Routine UserProfileData::LoginBonusDisplayFlow() {
    if (m_LoginBonusInfo && !m_LoginBonusContents.empty()) {
        const auto* colors =
            m_GetLoginBonusInfo ? Master().GetMasterLoginBonusColorData(m_GetLoginBonusInfo->color_id) : nullptr;
        // The test of colors must come first: it is null whenever m_GetLoginBonusInfo is empty,
        // and so guards the access to sheet_type. A sheet of type 1 with a colour row opens the
        // event window; the same sheet without a row falls back to the plain one.
        if (!colors || m_GetLoginBonusInfo->sheet_type == 0) {
            co_await OpenLoginBonus();
        } else {
            co_await OpenEventLoginBonus();
        }
    } else if (m_LoginBonusInfo && m_LoginBonusInfo->login_bonus_id == DailyBonusId) {
        co_await OpenOtherBonus();
    } else if (!m_LoginBonusPickups.empty()) {
        co_await OpenLoginBonusPickup();
        co_await NextFrame();
    } else {
        co_await NextFrame();
    }
}

// Runs after each display, so that the loop condition and IsOnlyBannersShownAgain judge the state
// that follows the check. On success this method itself changes none of the fields; a failure
// empties them.
Routine UserProfileData::CheckLoginBonusData() {
    const auto answer = co_await Call<NetworkRequestLoginBonusCheck>();
    LogLoginBonus(Format("LoginBonusCheck Result:{0}", static_cast<int>(answer.result_code)));
    if (answer) {
        LogLoginBonus("LoginBonusCheck SUCCESS");
    } else {
        // A failed check ends the loop: every later pass would only send another check.
        LogLoginBonus("LoginBonusCheck ERROR");
        m_LoginBonusInfo.reset();
        m_LoginBonusContents.clear();
        m_LoginBonusPickups.clear();
        m_IsLoginBonus = false;
    }
    co_await NextFrame();
}

Routine UserProfileData::OpenLoginBonus() {
    // The bound of 1 keeps out both the daily bonus (0) and a header that says nothing is due
    // (below 0). A missing m_GetLoginBonusInfo means that the get brought no day list.
    if (!m_LoginBonusInfo || m_LoginBonusInfo->login_bonus_id < 1 || !m_GetLoginBonusInfo) co_return;
    // The header and the list of days come from the check, while today's number and the last-day
    // mark come from the get, so both must have run.
    const LoginBonusWindow::OpenParameter sheet{.BonusInfo = *m_LoginBonusInfo,
                                                .Contents = m_LoginBonusContents,
                                                .IsLastDate = m_LoginBonusLastDay,
                                                .LoginDayNum = TodayOnSheet(m_GetLoginBonusContents)};
    const DialogValue closed = co_await ShowDialog(MenuDialogId::LoginBonus, DialogParameter::With(sheet), false);
    const auto* result = closed.As<LoginBonusWindow::CloseParameter>();
    if (!result || !result->OpenNewSheet) co_return;
    // The flag is shared between the callback and the wait, so it lives as long as either needs
    // it. Without the wait the flow would send its next check while the second sheet is still
    // open.
    const auto isNextClosed = std::make_shared<bool>(false);
    OpenNewLoginBonusWindow(Callback<void()>::Unowned([isNextClosed] { *isNextClosed = true; }));
    co_await Until([isNextClosed] { return *isNextClosed; });
}

// Works as OpenLoginBonus does, with the colour id added. LoginBonusDisplayFlow has already made
// sure that a colour row exists for it.
Routine UserProfileData::OpenEventLoginBonus() {
    if (!m_LoginBonusInfo || !m_GetLoginBonusInfo) co_return;
    const EventLoginBonusWindow::OpenParameter sheet{.BonusInfo = *m_LoginBonusInfo,
                                                     .Contents = m_LoginBonusContents,
                                                     .IsLastDate = m_LoginBonusLastDay,
                                                     .LoginDayNum = TodayOnSheet(m_GetLoginBonusContents),
                                                     .ColorId = m_GetLoginBonusInfo->color_id};
    const DialogValue closed = co_await ShowDialog(MenuDialogId::EventLoginBonus, DialogParameter::With(sheet), false);
    const auto* result = closed.As<LoginBonusWindow::CloseParameter>();
    if (!result || !result->OpenNewSheet) co_return;
    // Holds the flow until the second sheet has closed, in the same way as for the plain window.
    const auto isNextClosed = std::make_shared<bool>(false);
    OpenNewEventLoginBonusWindow(Callback<void()>::Unowned([isNextClosed] { *isNextClosed = true; }));
    co_await Until([isNextClosed] { return *isNextClosed; });
}

// onClosed must be called on every path, including the early return, because OpenLoginBonus waits
// for it without a time limit.
void UserProfileData::OpenNewLoginBonusWindow(Callback<void()> onClosed) {
    const auto& stack = MenuDialogManager::Instance();
    if (!stack || !m_LoginBonusInfo) return onClosed();
    // Only the header, the days and NewSheet are given; LoginDayNum and IsLastDate belong to the
    // sheet just closed and keep their defaults.
    const LoginBonusWindow::OpenParameter sheet{
        .BonusInfo = *m_LoginBonusInfo, .Contents = m_LoginBonusContents, .NewSheet = true};
    stack->OpenDialog(MenuDialogId::LoginBonus, WhenClosed(onClosed), DialogParameter::With(sheet), true);
}

void UserProfileData::OpenNewEventLoginBonusWindow(Callback<void()> onClosed) {
    const auto& stack = MenuDialogManager::Instance();
    // The colour is read from m_GetLoginBonusInfo, so this variant needs that header too; when it
    // is missing, the waiting opener is released at once.
    if (!stack || !m_LoginBonusInfo || !m_GetLoginBonusInfo) return onClosed();
    const EventLoginBonusWindow::OpenParameter sheet{.BonusInfo = *m_LoginBonusInfo,
                                                     .Contents = m_LoginBonusContents,
                                                     .ColorId = m_GetLoginBonusInfo->color_id,
                                                     .NewSheet = true};
    stack->OpenDialog(MenuDialogId::EventLoginBonus, WhenClosed(onClosed), DialogParameter::With(sheet), true);
}

Routine UserProfileData::OpenOtherBonus() {
    if (!m_GetFriendBonus) co_return;
    // A local copy, so that the texts of the second notice do not depend on what happens to the
    // member while the first one is open.
    const LoginBonusGet::FriendBonusInfo bonus = *m_GetFriendBonus;
    // The two kinds are independent and can both be shown, contact first. A good_count of 2 with a
    // harvest_friend_count of 3 gives two notices. Coins, apples and friend points do not count
    // here: with the three counts at 0, the notice for no bonus appears.
    const bool isContactBonus = bonus.contact_count > 0 || bonus.good_count > 0;
    const bool isHarvestBonus = bonus.harvest_friend_count > 0;
    const std::string ok = GlobalText(OkButton);
    if (!isContactBonus && !isHarvestBonus) {
        co_await ShowNotice(HomeText(FriendBonusNoneTitle), HomeText(FriendBonusNoneMessage), ok);
        co_await NextFrame();
        co_return;
    }
    if (isContactBonus) co_await ShowNotice(HomeText(FriendBonusContactTitle), ContactBonusText(bonus), ok);
    if (isHarvestBonus) co_await ShowNotice(HomeText(FriendBonusHarvestTitle), HarvestBonusText(bonus), ok);
    co_await NextFrame();
}

Routine UserProfileData::OpenLoginBonusPickup() {
    if (m_LoginBonusPickups.empty()) co_return;
    std::vector<int> shown;
    std::vector<int> neverAgain;
    // The loop suspends at each dialog, and a change of the member in the meantime would
    // invalidate the iteration, so it runs over a copy.
    const auto banners = m_LoginBonusPickups;
    for (const auto& banner : banners) {
        const LoginBonusPickupWindow::OpenParameter custom{banner};
        const DialogValue closed =
            co_await ShowDialog(MenuDialogId::LoginBonusPickupBanner, DialogParameter::With(custom), false);
        const auto* result = closed.As<LoginBonusPickupWindow::CloseParameter>();
        // A banner dismissed for good goes into both lists. With banners 4 and 7, and 7 dismissed,
        // shown is 4 and 7 while neverAgain is 7.
        if (result && result->NeverRead) neverAgain.push_back(banner.login_bonus_id);
        shown.push_back(banner.login_bonus_id);
    }
    // One request covers all banners, after the last has closed. A failure is only logged; the ids
    // noted by GerLoginBonusFlow still keep the banners from coming round again.
    const auto answer = co_await Call<NetworkRequestLoginBonusPickupView>(shown, neverAgain);
    LogLoginBonus(Format("LoginBonusPickupView Result:{0}", static_cast<int>(answer.result_code)));
    LogLoginBonus(answer ? "LoginBonusPickupView SUCCESS" : "LoginBonusPickupView ERROR");
}

Routine UserProfileData::OpenNews(bool dispBackground) {
    if (IsTutorialRunning()) co_return;
    co_await ShowDialog(MenuDialogId::News, {}, dispBackground);
}

Routine UserProfileData::OpenOtokuBonusNotice(bool dispBackground) {
    if (IsTutorialRunning()) co_return;
    const MenuDialogDecide::OpenParameter custom{.ButtonName = HomeText(OtokuGoShop)};
    const auto parameter = DialogParameter::With(custom, HomeText(OtokuNoticeTitle), HomeText(OtokuNoticeMessage));
    const DialogValue answer = co_await ShowDialog(MenuDialogId::Decide, parameter, dispBackground);
    // Set whatever the answer was, so declining the shop also counts as having read the notice.
    m_IsAlreadyReadOtokuBonusFlag = true;
    const auto& menu = GameMenuController::Instance();
    // The shop is opened without waiting for it to close, so the login flow goes on behind it.
    if (answer.IsYes() && menu) menu->OpenGameMoneyShopWindow(ShopTopWindow::ShopSelect::Diamond);
    co_await NextFrame();
}
