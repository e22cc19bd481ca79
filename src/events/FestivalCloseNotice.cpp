/*
 * Watches for a change of the running event while the player's own board is loaded, and tells him
 * if the event that went had ripe points. Update compares event ids and refreshes the count in
 * m_RipePoints; an ended event waits in m_EndedEventId until the board is ready for the message.
 */
#include "events/FestivalCloseNotice.h"

#include "board/scene/GameSceneController.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterTime.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "engine/util/Format.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuDialogManager.h"
#include "ui/screens/MenuUtility.h"

DESCRIBE(FestivalCloseNotice, Component) {}

namespace {

/// Once a second is soon enough: what ripens does so in lots of minutes.
constexpr int FramesBetweenLooks = 30;

bool IsOwnBoardWaitingForTheRoll() {
    const auto& dialogs = MenuDialogManager::Instance();
    const bool isDialogShown = dialogs && (dialogs->IsOpen() || dialogs->IsOpenPending());
    // Turn() is reached only after isExist() has confirmed the controller.
    return !isDialogShown && GameSugorokuPartController::isExist() &&
           Turn().state() == GameSugorokuPartController::State::WaitDice;
}

std::string TheirWords(int eventId) {
    const auto* event = Master().GetMasterLimitedEventData(eventId);
    const std::string festival = event ? Master().GetText(TextCategory::LimitedEventName, event->NameTextId) : "";
    return Format(HomeText(MasterTextHomeDefine::LIMITED_EVENT_CLOSED_RIPE_POINTS), festival,
                  MenuUtility::GetItemName(eventId));
}

} // namespace

void FestivalCloseNotice::Update() {
    if (!GameSceneController::isExist() || !BoardScene().IsNowMyMap() || !BoardScene().IsLoaded()) return;
    if (m_EndedEventId != 0) {
        // The exchange clears the id as the routine is made, so the next frame does not start a
        // second message.
        if (IsOwnBoardWaitingForTheRoll()) StartRoutine(Tell(std::exchange(m_EndedEventId, 0)));
        return;
    }
    const int running = MyProfile().LimitedEventIdRunningAt(MasterData::GameTime());
    if (running != m_RunningEventId) {
        // Judged by the last count taken before the change, which still belongs to the old event.
        // A first reading, coming from id 0, tells of nothing.
        if (m_RunningEventId != 0 && m_RipePoints > 0) m_EndedEventId = m_RunningEventId;
        m_RunningEventId = running;
        // At 0 the countdown drops to -1 and passes its test, so the new event is counted on the
        // next look instead of up to 30 frames later.
        m_FramesToNextLook = 0;
        if (m_EndedEventId != 0) return;
    }
    LookAtTheRipePoints();
}

void FestivalCloseNotice::LookAtTheRipePoints() {
    // From 30, the next 29 calls return here and the 30th counts.
    if (--m_FramesToNextLook > 0) return;
    m_FramesToNextLook = FramesBetweenLooks;
    // The ripe harvests of the world that the player plays, which is the one that his board shows.
    m_RipePoints = m_RunningEventId != 0 ? MyItems().CalcAllHarvestResource(m_RunningEventId) : 0;
}

Routine FestivalCloseNotice::Tell(int eventId) {
    // The count belongs to the ended event. Left standing, it could announce the next one if that
    // also changed before a new look.
    m_RipePoints = 0;
    co_await ShowMessage(HomeText(MasterTextHomeDefine::LIMITED_EVENT_CLOSED_TITLE), TheirWords(eventId));
}
