/*
 * Carries out the actions between the player and other players: friendship calls, profiles, wishes
 * and visits to another map. A flow sends its request, waits for the answer, shows the outcome and
 * returns whether it worked or what changed; an empty result stands for a refusal as well as a
 * failed call. The two fail callbacks turn known error codes into friend notices and leave the
 * rest to the common error handling. Managers reached through Instance() that may be absent are
 * tested before use, in the map visit again after the wait.
 */
#include "social/FriendAPI.h"

#include "board/scene/GameSceneController.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/MyData.h"
#include "data/user/OtherUserDataManager.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserProfileData.h"
#include "deco/DecoHarvestCastManager.h"
#include "engine/text/RichText.h"
#include "engine/util/Format.h"
#include "missions/MissionManager.h"
#include "missions/UnreadRewards.h"
#include "net/NetworkManager.h"
#include "social/FriendCalls.h"
#include "social/FriendInstantDialog.h"
#include "social/ProfileCalls.h"
#include "social/profile/ProfileWindow.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuIndicator.h"
#include "ui/screens/MenuSysManager.h"
#include "ui/screens/UIFade.h"

namespace FriendAPI {
namespace {

using namespace MasterTextHomeDefine;

constexpr int RequestSentMission = 7000505;

/// Sends one call about another player behind the busy indicator, and tells whether the server took it.
template <class Request>
RoutineOf<bool> CallBusy(std::string userId) {
    // The guard lives until the coroutine ends, so the indicator covers the whole wait and also
    // goes away after a failure.
    const Guard busy = ShowBusy();
    co_return static_cast<bool>(co_await Call<Request>(std::move(userId)));
}

/// Opens the profile dialog on a shared record, and ends when it has closed.
Routine ShowProfile(std::shared_ptr<PlayerProfile> profile) {
    // The dialog works on the same record as the caller, which is how CallProfile can see a
    // friendship changed inside it.
    const ProfileWindow::OpenParameter open{.UserData = std::move(profile), .IsMyData = false};
    co_await ShowDialog(MenuDialogId::Profile, DialogParameter::With(open));
}

/// Grants what a friend's answer brought. The server has put whatever exceeds the holdings into the present box.
void GrantRewards(const std::vector<RewardInfo>& rewards) {
    for (const RewardInfo& reward : rewards) {
        UserDataManager::Instance()->AddRewardItem(reward.category, reward.item_id, reward.count);
    }
}

/// False for a code that no friend notice explains.
bool OpenFriendNotice(ErrorStatus status) {
    switch (static_cast<int>(status)) {
    case 2000:
    case 2001: FriendInstantDialog::OpenFirendApproveError(); return true;
    case 2002: FriendInstantDialog::OpenRequestErrorByMyFrinedMax(); return true;
    case 2003: FriendInstantDialog::OpenRequestErrorByOtherFriendMax(); return true;
    default: return false;
    }
}

/// The codes of an id that names no player.
bool IsUnknownId(ErrorStatus status) {
    const int code = static_cast<int>(status);
    return code == 1040 || code == 1050;
}

} // namespace

void FriendApiFailCallback(ErrorStatus status, const std::string& message, NetWorkBase& networkBase) {
    NetworkManager& manager = *NetworkManager::Instance();
    // An explained code has shown its notice by now and needs just DoneSet to finish the request;
    // an unexplained one goes to the common handler instead, so the player does not get two
    // messages.
    if (!OpenFriendNotice(status)) return manager.CommonErrorCall(status, message, &networkBase);
    manager.DoneSet(networkBase);
}

void FriendSearchFailCallback(ErrorStatus status, const std::string& message, NetWorkBase& networkBase) {
    // Codes 1040 and 1050 mean here that the search found nobody. Others take the usual friend
    // path: 2002, for example, still opens the notice about the player's own full friend list.
    if (!IsUnknownId(status)) return FriendApiFailCallback(status, message, networkBase);
    FriendInstantDialog::OpenFriendSearchError();
    NetworkManager::Instance()->DoneSet(networkBase);
}

RoutineOf<bool> CallFriendRequest(std::string userId) {
    if (!co_await Call<NetworkRequestFriendRequest>(std::move(userId))) co_return false;
    FriendInstantDialog::OpenRequestEndNotice();
    // Mission progress is reported only after the server took the request, so a failed call does
    // not count.
    if (const auto& missions = MissionManager::Instance()) missions->SetCount_Custom(RequestSentMission, 1);
    co_return true;
}

RoutineOf<bool> CallFriendRequestAccept(std::string userId) {
    return CallBusy<NetworkRequestFriendRequestAccept>(std::move(userId));
}

RoutineOf<bool> CallFriendRequestCancel(std::string userId) {
    return CallBusy<NetworkRequestFriendRequestCancel>(std::move(userId));
}

RoutineOf<bool> CallFriendRequestRefusal(std::string userId) {
    return CallBusy<NetworkRequestFriendRequestRefusal>(std::move(userId));
}

RoutineOf<bool> CallFriendRemoval(std::string userId) {
    return CallBusy<NetworkRequestFriendRemoval>(std::move(userId));
}

Routine CallProfile(std::string userId, Callback<void(bool)> endCallback, Callback<void()> successCallback) {
    const auto answer = co_await Call<NetworkRequestUserProfileGet>(std::move(userId));
    // A successful answer can still fail to become a profile, for instance when it holds no user
    // row; both cases end as a failed call.
    const std::optional<PlayerProfile> read = answer ? ToPlayerProfile(answer) : std::nullopt;
    if (!read) {
        if (endCallback) endCallback(false);
        co_return;
    }
    // The dialog gets its own copy and read keeps the state from before. If the friendship was 0
    // when read and the dialog left it at 3, the comparison below reports a change.
    const auto profile = std::make_shared<PlayerProfile>(*read);
    co_await ShowProfile(profile);
    if (endCallback) endCallback(profile->FriendStatus != read->FriendStatus);
    if (successCallback) successCallback();
}

RoutineOf<bool> CallFriendSearch(std::string userDisplayId) {
    const auto answer = co_await Call<NetworkRequestFriendSearch>(std::move(userDisplayId));
    const std::optional<PlayerProfile> read = answer ? ToPlayerProfile(answer) : std::nullopt;
    if (!read) co_return false;
    co_await ShowProfile(std::make_shared<PlayerProfile>(*read));
    co_return true;
}

RoutineOf<std::optional<WishChange>> CallWishRequest(std::string userId, std::string userName) {
    // The name is the other player's own text, so its markup is escaped to keep it from being
    // interpreted as formatting in the question.
    const std::string question = Format(HomeText(FRIEND_WISH_CHECK_MESSAGE), EscapeMarkup(userName));
    if (!co_await AskYesNo(HomeText(FRIEND_WISH_CHECK_TITLE), question)) co_return std::nullopt;

    // Shown only after the question is answered, so the indicator does not cover the dialog.
    const Guard busy = ShowBusy();
    const auto answer = co_await Call<NetworkRequestFriendWishRequest>(std::move(userId));
    if (!answer) co_return std::nullopt;
    co_return WishChange{answer.ButtonStatus, answer.RestSend};
}

RoutineOf<std::optional<WishChange>> CallWishAccept(std::string userId, std::string userName) {
    // Held in an optional so that it can be released as soon as the answer is in, before the
    // notice opens.
    std::optional<Guard> busy = ShowBusy();
    // The request is kept, unlike in the other flows, because it is asked after the call whether
    // rows of its answer were left out.
    const auto request = std::make_shared<NetworkRequestFriendWishAccept>(std::move(userId));
    co_await Send(request);
    busy.reset();
    const auto& answer = request->response();
    if (!answer) co_return std::nullopt;

    // Only the first of what came is told; all of the granted part is added when the notice closes, and what could
    // not be read is read again after it, so that nothing is counted twice.
    const bool readsBack = request->HasLeftRowsOut("Reward");
    const bool isReward = !answer.Reward.empty();
    // Granted rewards take precedence over those sent to the present box. When the present box
    // part is shown, answer.Reward is empty, so closing the notice adds nothing to the holdings.
    const auto& shown = isReward ? answer.Reward : answer.Present;
    if (shown.empty()) {
        // With nothing to show there is no notice whose closing could trigger the read, so it
        // happens at once.
        if (readsBack) ReadBackUnreadRewards();
    } else {
        const RewardInfo& first = shown.front();
        FriendInstantDialog::OpenWishAcceptEndNotice(userName, first.category, first.item_id, first.count, isReward,
                                                     [rewards = answer.Reward, readsBack] {
                                                         GrantRewards(rewards);
                                                         if (readsBack) ReadBackUnreadRewards();
                                                     });
    }
    co_return WishChange{answer.ButtonStatus, -1};
}

RoutineOf<std::optional<WishChange>> CallWishDiceGet(std::string userId) {
    // Checked before the call, so that full stamina leaves the dice uncollected. The caller gets
    // the same empty result as after a failure.
    if (MyProfile().NumMoveIsOverMax()) {
        OpenMessage(HomeText(FRIEND_NOT_GET_DICE_TITLE), HomeText(FRIEND_NOT_GET_DICE_MESSAGE));
        co_return std::nullopt;
    }
    const Guard busy = ShowBusy();
    const auto answer = co_await Call<NetworkRequestFriendWishDiceGet>(std::move(userId));
    if (!answer) co_return std::nullopt;
    if (const auto& hud = GameMenuController::Instance()) hud->UpdateDataDisplay();
    co_return WishChange{answer.ButtonStatus, -1};
}

Routine CallFriendMap(std::string userId) {
    const auto answer = co_await Call<NetworkRequestUserProfileGet>(std::move(userId));
    const std::optional<PlayerProfile> read = answer ? ToPlayerProfile(answer) : std::nullopt;
    if (!read) co_return;
    if (const auto& harvests = DecoHarvestCastManager::Instance()) harvests->FlushQueue();

    const auto& others = OtherUserDataManager::Instance();
    const std::string& id = read->user_info.user_id;
    others->LoadUserData(*read);
    // The wait ends in three ways: the manager is gone, the data has loaded, or the manager no
    // longer has an entry for this id. The last keeps a dropped load from waiting forever, and the
    // test below lets just the loaded case continue.
    co_await Until([&] { return !others || others->IsLoadedUserData(id) || !others->GetUserData(id); });
    if (!others || !others->IsLoadedUserData(id)) co_return;

    if (const auto& system = MenuSysManager::Instance()) system->GetFade()->SetFadeColor(UIFade::ColorTypes::Black);
    if (const auto& board = GameSceneController::Instance()) board->GoToOtherMap();
}

} // namespace FriendAPI
