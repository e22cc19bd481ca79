/*
 * Invites the player to review the app, with gems as a reward if the server offers one. The board
 * is locked and dimmed while the question is open; a yes opens the store page, claims the reward
 * and thanks the player.
 */
#include "board/turn/states/WaitDiceFlows.h"

#include "app/platform/OpenURLWrapper.h"
#include "board/turn/BoardStage.h"
#include "board/turn/calls/ReviewCalls.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserProfileData.h"
#include "engine/host/Config.h"
#include "ui/screens/Dialogs.h"

using namespace MasterTextHomeDefine;

namespace {

constexpr int RewardGems = 10;

/// 0 when no reward is offered.
RoutineOf<int> OfferedReviewId() {
    const auto answer = co_await Call<NetworkRequestReviewCheck>();
    // Takes the first entry whose flag is set; later ones are ignored.
    const auto offer = std::ranges::find_if(answer.review_info, &ReviewInfo::flag);
    co_return offer == answer.review_info.end() ? 0 : offer->review_id;
}

} // namespace

Routine AppReviewInvite() {
    // Waits before locking, so the mission dialog can still be used and closed.
    co_await WhileDialogIsOpen(MenuDialogId::Mission);
    const Guard lock = LockBoard();
    const int reviewId = co_await OfferedReviewId();
    const std::string rewardLine = reviewId != 0 ? "\n" + HomeText(APP_REVIEW_REWARD) : "";
    const Guard dimmer = DimBoard();
    // A no ends the routine here, and the guards give the board back.
    if (!co_await AskYesNo(HomeText(APP_REVIEW_TITLE), HomeText(APP_REVIEW_MESSAGE) + rewardLine)) co_return;

    OpenURLWrapper::OpenURL(Service<Config>().Get("store_link"));
    // The gems are added to the profile only after the server has accepted the claim; the thanks
    // follow either way.
    if (reviewId != 0 && co_await Call<NetworkRequestReviewReward>(reviewId)) {
        MyProfile().AddGem(RewardGems);
        Hud().UpdateDataDisplay();
    }
    co_await ShowMessage(HomeText(APP_REVIEW_TITLE), HomeText(APP_REVIEW_THANKS));
}
