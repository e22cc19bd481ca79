/*
 * Runs the exchange of a region's destinations as one coroutine: it asks the player, checks the
 * payment, calls the server, updates the local data and then plays the result. A guard in the
 * coroutine's frame holds the board lock meanwhile. Local data changes only after a successful
 * answer, and whether the shuffle is free is decided once, at the start, so the question, the
 * request and the charge agree. The animation comes last, when the data is already in its new
 * state.
 */
#include "board/turn/states/WaitDiceFlows.h"

#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/BoardStage.h"
#include "board/turn/DistinationShuffleWindow.h"
#include "board/turn/GameSugorokuPartController.h"
#include "board/turn/calls/DestinationCalls.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserProfileData.h"
#include "engine/util/Format.h"
#include "missions/MissionManager.h"
#include "ui/hud/TelopManager.h"
#include "ui/screens/Dialogs.h"

using namespace MasterTextHomeDefine;

namespace {

constexpr int ShuffleMission = 7000502;
constexpr int Price = UserProfileData::SHUFFLE_PLAY_GEMS;
constexpr float TravelSeconds = 0.8f;
constexpr float PauseSeconds = 0.5f;

bool IsFreeNow() {
    return MyProfile().NumDistinationShuffleRemainSeconds() == 0;
}

RoutineOf<bool> AskToShuffle(bool isFree) {
    const std::string region = Master().GetText(TextCategory::AreaName, static_cast<int>(MyBoard().OnArea()));
    const DistinationShuffleWindow::OpenParameter question{
        .RemainTime = isFree ? "00:00" : MyProfile().ShuffleRemainTimeToString(),
        .ConfilmMessage = Format(HomeText(isFree ? DIST_SHUFFLE_CONFILM : DIST_SHUFFLE_USE_DIAMOND), region, Price),
    };
    const DialogValue argument = DialogParameter::With(question, HomeText(DIST_SHUFFLE_TITLE));
    co_return (co_await ShowDialog(MenuDialogId::DistShuffle, argument)).IsYes();
}

/// Tells the player why diamonds cannot be spent, if they cannot.
RoutineOf<bool> CanPayDiamonds() {
    // The countdown was still running when the question was asked, but it may have ended while the
    // dialog was open. Stopping here keeps the player from paying for a shuffle that has just
    // become free.
    if (IsFreeNow()) {
        co_await ShowMessage(HomeText(DIST_SHUFFLE_TITLE), HomeText(DIST_SHUFFLE_RETRY));
        co_return false;
    }
    if (MyProfile().m_Gem >= Price) co_return true;
    if (co_await AskYesNo(HomeText(DIST_SHUFFLE_TITLE), HomeText(DIST_SHUFFLE_GOTO_SHOP))) {
        // Opening the shop still ends in false, so after a purchase the player has to start the
        // shuffle again.
        Hud().OpenGameMoneyShopWindow(ShopTopWindow::ShopSelect::Diamond);
    }
    co_return false;
}

/// After these the server may have shuffled without the client's knowing it.
bool LeavesOutcomeUnknown(ErrorStatus code) {
    return code >= ErrorStatus::APP_ERROR_TOP || code == ErrorStatus::INVALID_REQUEST_FORMAT;
}

// Needs the same isFree that the request was sent with. A paid shuffle leaves the countdown as it
// is; only a free one resets it.
void Charge(bool isFree) {
    if (isFree) {
        MyProfile().DistinationShuffleTimeReset();
    } else {
        MyProfile().AddGem(-Price);
    }
    Hud().UpdateDataDisplay();
    MissionManager::Instance()->SetCount_Custom(ShuffleMission, 1);
}

Routine TakeDown(int cityId) {
    GridPanel* station = Field().SearchStationGrid(cityId);
    if (!station) co_return;
    co_await LookAtCell(station->Cell(), TravelSeconds);
    // A multi-destination city is not removed from the field, so waiting for it to disappear would
    // never end; a short pause takes the place of that wait.
    if (MyBoard().IsMultiDistinationCity(cityId)) {
        co_await Seconds(PauseSeconds);
    } else {
        Field().RemoveDistination(cityId);
        co_await While([cityId] { return Field().IsDistination(cityId); });
    }
}

// The lists are taken by value so that they live in the coroutine's frame across its waits.
Routine ShowExchange(std::vector<int> oldCities, std::vector<int> newCities) {
    co_await PlayTelop(TelopId::TargetCityChange);
    for (const int cityId : oldCities) {
        co_await TakeDown(cityId);
    }
    GameCameraControllerUtil::GotoMyPlayer(0);
    co_await Seconds(PauseSeconds);
    co_await WhileDialogIsOpen(MenuDialogId::Decide);
    co_await Turn().OnActDistinationInfoForAreaOpen(std::move(newCities));
    co_await LookAtMyPlayer(PauseSeconds);
    co_await ShowMessage(HomeText(DIST_SHUFFLE_COMPLETE_TITLE), HomeText(DIST_SHUFFLE_COMPLETE));
}

} // namespace

Routine ExecuteDistinationShuffle() {
    Guard lock = LockBoard();
    const bool isFree = IsFreeNow();
    if (!co_await AskToShuffle(isFree)) co_return;
    if (!isFree && !co_await CanPayDiamonds()) co_return;

    const AreaDefs::Region region = MyBoard().OnArea();
    // Copied before ReplaceDistinations runs, because the animation still needs the old cities.
    const std::vector<int> oldCities = MyBoard().GetDistinations(region);
    const auto answer = co_await Call<NetworkRequestDistinationShuffle2>(static_cast<int>(region), !isFree);
    if (LeavesOutcomeUnknown(answer.result_code)) {
        lock.Dismiss();
        Turn().TitleJump();
        // The condition is never true, so the flow stays here and cannot reach the local update
        // with an unknown outcome.
        co_await Until([] { return false; });
    }
    // Any other failure ends the flow with destinations, countdown and diamonds unchanged.
    if (!answer) co_return;

    MyBoard().ReplaceDistinations(region, answer.new_distinations);
    Charge(isFree);
    co_await ShowExchange(oldCities, answer.new_distinations);
}
