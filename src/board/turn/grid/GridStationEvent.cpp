/*
 * Runs what happens at a city's station when a walk ends there or the panel is touched. Execute
 * first settles an arrival at a multi destination, then one at the ordinary destination, and
 * finishes with Leave on every path. Each arrival asks the server, updates the board's data and
 * then shows its windows in turn, while confetti and jingle run beside them. The order matters
 * because an ordinary arrival renews the destination, and later steps ask which city is the
 * destination now. The jingle flag and the confetti handle are shared by these steps.
 */
#include "board/turn/grid/GridStationEvent.h"

#include "app/tutorial/TutorialManager.h"
#include "board/cities/CityInfoWindows.h"
#include "board/cities/arrival/ArrivalEffectMultiWindow.h"
#include "board/cities/arrival/ArrivalEffectWindow.h"
#include "board/cities/arrival/CityArrivalBonusWindow.h"
#include "board/cities/arrival/CityArrivalMultiBonusWindow.h"
#include "board/cities/arrival/CityRankupWindow.h"
#include "board/cities/shop/CityShopWindow.h"
#include "board/items/BoardItemManager.h"
#include "board/pieces/FriendPlayerPiece.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/BoardMessages.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "foundation/effects/EffectUtility.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundUtil.h"
#include "missions/MissionManager.h"
#include "missions/UnreadRewards.h"
#include "ui/hud/MultiEventNotice.h"
#include "ui/hud/TalkCharacterManager.h"

DESCRIBE(GridStationEvent, GridEvent) {}

namespace {

using TutorialDefs::TapTiming;
using TutorialDefs::TimingType;

constexpr float MusicFadeOutSeconds = 0.2f;
constexpr float JingleSeconds = 4;
constexpr float MusicFadeInSeconds = 0.5f;

// Fades the music out and leaves it out; PlayJingle is what brings it back.
void StartJingle(std::string_view cue) {
    if (const auto sound = SoundControl::SoundManager::Instance()) {
        sound->BgmFadeOut(MusicFadeOutSeconds, false);
        sound->JinglePlay(cue);
    }
}

// Takes its parameters by value, since it runs as a routine of its own.
Routine VisitShop(CityShopWindow::OpenParameter shop) {
    co_await CueTutorial(TimingType::OpenCityWindow, true);
    co_await ShowCityWindow(MenuDialogId::CityShop, shop);
}

/// The event is over for this player: the next turn takes the other cities' symbols away.
void RetireMultiDestinations() {
    std::vector<int> cities = MyBoard().GetActiveMultiDistinationCityID();
    if (cities.empty()) return;
    // The request gets the full list, before the filter below shortens it. With cities 3 and 7
    // active and 7 also the ordinary destination, 3 and 7 are handed over for removal and 7 alone
    // is set again as a destination.
    Turn().SetMultiDestRemoveRequest(cities);
    std::erase_if(cities, [](int city) { return !MyBoard().IsDistinationCity(city); });
    if (!cities.empty()) Turn().SetNewDistination(cities);
}

/// What the server really paid takes the place of what the schedule promised.
/// What the server paid takes the place of each band's rewards. Where the answer left rows out, the band's rewards are
/// those paid alone: the table's in their place may not be what the server gave.
void OverwriteRewards(std::vector<BonusList>& bands, const std::vector<BonusList::Reward>& paid, bool isUnread) {
    for (BonusList& band : bands) {
        // Copies no more than the shorter list holds. With 2 paid rewards and a band of 3, the
        // first two are replaced and the third stays, unless rows were left out: then the band is
        // cut to 2.
        std::copy_n(paid.begin(), std::min(paid.size(), band.reward.size()), band.reward.begin());
        if (isUnread) band.reward.resize(std::min(paid.size(), band.reward.size()));
    }
}

} // namespace

Routine GridStationEvent::Execute() {
    const Guard dimmer = DimBoard();
    // Read before anything is awaited, because ArriveAtDestination renews the destination and the
    // question would then get another answer.
    const bool isDestination = MyBoard().IsDistinationCity(CityId());
    // The request goes out only for a multi destination, and a failed one counts as not having
    // finished the race.
    const bool hasFinishedRace = MyBoard().IsMultiDistinationCity(CityId()) && co_await ArriveAtMultiDestination();

    int unlockItemId = 0;
    if (isDestination && hasFinishedRace) {
        // The first celebration has to end before the second begins, since StartConfetti
        // overwrites the one handle by which the effect can be stopped.
        EndCelebration();
        co_await NextFrame();
    } else if (isDestination) {
        // Set only when no multi arrival was confirmed on this stop.
        MyProfile().m_ArrivedNormalGoalId = CityId();
    }
    if (isDestination) unlockItemId = co_await ArriveAtDestination();
    // Comes after the ordinary arrival, so that the filter inside compares with the renewed
    // destination and not with the one just reached.
    if (hasFinishedRace) RetireMultiDestinations();
    co_await Leave(unlockItemId);
}

RoutineOf<bool> GridStationEvent::ArriveAtMultiDestination() {
    // The request is kept because it is asked for rows left out after its response has been read.
    const auto request = std::make_shared<NetworkRequestMultiGoalArrival>(MapId());
    co_await Send(request);
    const auto& answer = request->response();
    UserMultiDistinationData* record = MyBoard().GetMultiDistinationCityData(CityId());
    // Leaves before any change to profile, board or missions, so an unconfirmed arrival has no
    // trace here.
    if (!answer || !record) co_return false;

    MyProfile().m_ArrivedMultiGoalId = CityId();
    MyBoard().SetMultiDistinationArrivalResult(CityId(), answer.Rank);
    record->PlayerArrived();
    if (const auto missions = MissionManager::Instance()) missions->AddCount_ArriveMulti(CityId());
    // A city that is also the ordinary destination keeps its mark for now; RenewDestination takes
    // it away.
    if (!MyBoard().IsDistinationCity(CityId())) Field().RemoveDistination(CityId());

    const bool isUnread = request->HasLeftRowsOut("Reward") || request->HasLeftRowsOut("Present");
    // The bonus bands are passed by value, so overwriting them with what was paid leaves the
    // player's record as it was.
    co_await StageMultiArrival(answer, record->Bonus, isUnread);
    // What could not be read is read again once the rest is paid, so that nothing is counted twice.
    if (isUnread) ReadBackUnreadRewards();
    BoardMessage::ToManagers(&IDeleteMultiDistinationEvent::OnDeleteMultiDistination);
    co_return true;
}

Routine GridStationEvent::StageMultiArrival(NWMultiGoalArrival::Response answer, std::vector<BonusList> bands,
                                            bool isUnread) {
    StartConfetti();
    PlayJingleMulti();
    // A rank below 1 skips the ranking effect, but the bonus window still follows.
    if (answer.Rank >= 1) co_await OpenArrivalMultiEffectWindow(answer.Rank);
    // Closing the notice runs beside the arrival and is not waited for.
    if (const auto notice = FindComponent<MultiEventNotice>(Search::IncludeInactive)) StartRoutine(notice->Close());
    co_await NextFrame();

    OverwriteRewards(bands, answer.rewardList(), isUnread);
    co_await OpenArrivalMultiBonusWindow(answer.Rank, std::move(bands), answer.Bonus);
}

RoutineOf<int> GridStationEvent::ArriveAtDestination() {
    StartRoutine(PlayJingle("JNG_01"));
    // Kept for the bonus window, which has to tell the turns of the finished trip and opens only
    // after the destination has been renewed.
    const int oldNumTurn = MyBoard().NumTurnToDistination;
    RenewDestination();
    MyBoard().ResetAllEventEnd();
    BoardItemManager::Instance()->GoalResetItem();
    Field().ResetAllGrid();
    co_await NextFrame();

    StartConfetti();
    const auto answer = co_await Call<NetworkRequestGoalArrival>(CityId(), NetworkRequestGoalArrival::State::Arrival);
    UserBoardRouteData* route = m_gridData.GetUserRouteData();
    // Without route data the city cannot rise, whatever the server says. This one flag decides the
    // stored level, the rank-up window and the item that is returned.
    const bool isLevelUp = route && answer.RaisesRank();
    if (isLevelUp) route->AddLevel();

    // Stays empty when the call brought no answer, which keeps that case apart from an arrival
    // with a result.
    std::optional<NWGoalArrival::Result> response;
    if (answer) response = answer;
    co_await OpenArrivalEffectWindow(false);
    co_await OpenArrivalBonusWindow(response, oldNumTurn, isLevelUp);
    if (isLevelUp) co_await OpenRankupWindow(answer, answer.EarlyBonusTurn);
    if (const auto missions = MissionManager::Instance()) missions->AddCount_Arrive(CityId());
    // Gives 0 without a rise in rank, and Leave then opens no unlock window.
    co_return isLevelUp ? answer.UnlockItemId : 0;
}

void GridStationEvent::RenewDestination() {
    // The reached city is still CityId() here, as the panel's record does not change with the
    // destination.
    const int newCity = MyBoard().RenewDistination(CityId());
    // A new city without a station on the field is not pushed, yet the old mark below is removed
    // all the same.
    if (const GridPanel* station = Field().SearchStationGrid(newCity)) {
        MyBoard().PushNewDistinations(App::ToMapId(station->Cell()));
    }
    Field().RemoveDistination(CityId());
    // Sent last, when the old mark is already gone, and only if there is a new city to announce.
    if (newCity > 0) BoardMessage::ToController(&IRenewDistinationEvent::OnRenewDistination, CityId(), newCity);
}

// Closes every stop, also one at a city that is no destination; such a stop counts as a stop but
// not as an arrival.
Routine GridStationEvent::Leave(int unlockItemId) {
    if (const auto missions = MissionManager::Instance()) missions->AddCount_Stop(CityId());
    if (unlockItemId > 0) co_await OpenUnlockCityItemWindow(unlockItemId);
    EndCelebration();
    co_await NextFrame();
    co_await CueTutorial(TimingType::EndArrived, true);
    // Holds the task, and with it the dimmed board of Execute, until PlayJingle lets go of its
    // flag. If the windows took longer than the jingle's 4 seconds, this passes at once.
    co_await While(m_isNowPlayJingle);
}

Routine GridStationEvent::OpenArrivalMultiEffectWindow(int ranking) {
    return ShowCityWindow(MenuDialogId::CityArrivalMultiEffect,
                          ArrivalEffectMultiWindow::OpenParameter{CityId(), ranking});
}

Routine GridStationEvent::OpenArrivalMultiBonusWindow(int ranking, std::vector<BonusList> bonus, int multipleBonus) {
    return ShowCityWindow(MenuDialogId::MultiDestReward, CityArrivalMultiBonusWindow::OpenParameter{
                                                             CityId(), ranking, multipleBonus, std::move(bonus)});
}

Routine GridStationEvent::OpenArrivalEffectWindow(bool isMulti) {
    return ShowCityWindow(MenuDialogId::CityArrivalEffect, ArrivalEffectWindow::OpenParameter{CityId(), isMulti});
}

Routine GridStationEvent::OpenArrivalBonusWindow(std::optional<NWGoalArrival::Result> response, int oldNumTurn,
                                                 bool isLevelUp) {
    CityArrivalBonusWindow::OpenParameter bonus{CityId(), oldNumTurn, isLevelUp};
    if (response) bonus.GoalArrivalData = std::move(*response);
    return ShowCityWindow(MenuDialogId::CityArrivalBonus, bonus);
}

Routine GridStationEvent::OpenRankupWindow(NWGoalArrival::Result response, int numTurn) {
    return ShowCityWindow(MenuDialogId::CityRankUp,
                          CityRankupWindow::OpenParameter{CityId(), numTurn, std::move(response)});
}

Routine GridStationEvent::OpenUnlockCityItemWindow(int unlockItemId) {
    return ShowCityWindow(MenuDialogId::CityUnlockItem, MasterData::ShopItemData{unlockItemId});
}

void GridStationEvent::StartConfetti() {
    m_Hanahubuki = PlayScreenEffect("EF_CityArriva");
}

void GridStationEvent::EndCelebration() {
    EffectUtility::StopEffect(m_Hanahubuki, false);
    StartRoutine(TalkCharacterManager::Instance()->MoveOutEx());
}

Routine GridStationEvent::PlayJingle(std::string cue) {
    // The guard lives as long as the routine, so the flag stays up through the wait and falls once
    // the music has been told to return.
    const Guard playing = Hold(m_isNowPlayJingle);
    StartJingle(cue);
    co_await Seconds(JingleSeconds);
    // Looked up again, because the manager may have gone during the wait.
    if (const auto sound = SoundControl::SoundManager::Instance()) {
        sound->FadeIn(SoundControl::Category::BGM, MusicFadeInSeconds, 0);
    }
}

void GridStationEvent::PlayJingleMulti() {
    constexpr auto Cue = "JNG_03";
    if (MyBoard().IsDistinationCity(CityId())) {
        StartJingle(Cue); // The destination's own jingle follows, and brings the music back.
    } else {
        StartRoutine(PlayJingle(Cue));
    }
}

Routine GridStationEvent::ExecuteNPC(Ref<CharacterPieceBase> characterPiece) {
    // The cast comes out empty for a piece that is not a friend's, such as the rival's, and an
    // ordinary destination is not reported either.
    if (characterPiece.As<FriendPlayerPiece>() && MyBoard().IsMultiDistinationCity(CityId())) {
        BoardMessage::ToController(&IFriendArrivedMultiDistination::OnFriendArrivedMultiDist, characterPiece,
                                   m_gridData.pos);
    }
    co_await NextFrame();
}

Routine GridStationEvent::ExecuteTouch(bool isNowStop, float tapInterval) {
    const auto tutorial = TutorialManager::Instance();
    // Splits tap from hold: a touch shorter than the limit opens the shop, and one that lasts
    // exactly as long already counts as a hold.
    const bool openShop = tapInterval < MenuDefs::CityTapWaitTime;
    // During a tutorial just one touch gets through: a short one, when the tutorial is waiting for
    // a tap on a city.
    if (tutorial->IsNowEnableTutorial() && !(openShop && tutorial->CheckTapTutorial(TapTiming::TapCityGrid))) co_return;

    const Guard dimmer = DimBoard();
    SoundUtil::PlaySE("SE_tap_grid");
    if (openShop) {
        if (tutorial->CheckTapAndStopTutorial(TapTiming::TapCityGrid)) co_await NextFrame();
        // Goods are for sale only to a player who stands here while no item keeps the shops
        // closed.
        co_await OpenCityShopWindow(isNowStop && !BoardItemManager::Instance()->IsShopClosedItem());
    } else if (MyBoard().IsMultiDistinationCity(CityId())) {
        co_await OpenTargetMultiCityInfoWindow(CityId());
    } else {
        co_await OpenTargetCityInfoWindow(CityId(), WithoutAnswer::UseTables);
    }
}

Routine GridStationEvent::OpenCityShopWindow(bool canBuy) {
    const auto answer = co_await Call<NetworkRequestShopLineup>(MapId());
    // Without a lineup no window opens, and the touch ends here.
    if (!answer) co_return;

    // A tutorial step that starts here takes over the task stack and talks about the shop, so the shop must not wait.
    const CityShopWindow::OpenParameter shop{m_gridData.GetCityData(), canBuy, answer.lineup_list()};
    const RoutineHandle visit = StartRoutine(VisitShop(shop));
    // Waiting for the visit to end also keeps the dimmer of ExecuteTouch in place for as long as
    // the shop is open.
    co_await Until([visit] { return !visit.IsRunning(); });
}
