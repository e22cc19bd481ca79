/*
 * Plays the opening of a new area: the clouds lift, the area is announced, its new destinations
 * are presented, and the camera returns to the player. The flow first waits for the board phase
 * and for the mission dialog to close, and only then blocks input. It ends by queuing the review
 * invitation.
 */
#include "board/turn/states/WaitDiceFlows.h"

#include "board/scene/GameSceneController.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/util/Format.h"
#include "foundation/sound/SoundUtil.h"
#include "ui/screens/Dialogs.h"

namespace {

constexpr float CameraSeconds = 0.5f;
constexpr float CloudSeconds = 3;
constexpr int LastAreaLevel = 7;

Routine LiftClouds() {
    // Collected before BorderLineUpdate redraws the border, so that the camera looks at the old
    // one. With no border cells it stays where it is.
    const auto border = Field().SearchAllBorderGrids();
    SoundUtil::PlaySE("SE_happy");
    if (!border.empty()) co_await LookAtCell(border.front()->Cell(), CameraSeconds);
    Field().BorderLineUpdate();
    Field().DecoGridRedraw();
    co_await Seconds(CloudSeconds);
}

std::string Announcement(int areaLevel) {
    using namespace MasterTextHomeDefine;
    // Level 6 announces area 7 by name; level 7 takes the text for all areas.
    const int text = areaLevel < LastAreaLevel ? MISSION_CLEAR_AREA_OPEN : MISSION_CLEAR_AREA_OPEN_ALL;
    return Format(HomeText(text), Master().GetText(TextCategory::AreaName, areaLevel + 1));
}

} // namespace

Routine ExecuteAreaOpen(int areaLevel, std::vector<int> newDist) {
    co_await Until([] { return BoardScene().currentPhase() == GameSceneController::GamePhase::Sugoroku; });
    co_await WhileDialogIsOpen(MenuDialogId::Mission);
    Hud().InputBlockerON(true, "#00000000");
    BoardCamera().SetScrollEnable(false);
    // Runs when the routine ends, so scrolling and input stay off through all the steps below.
    const Guard unblock = Finally([] {
        BoardCamera().SetScrollEnable(true);
        Hud().InputBlockerOFF();
    });

    co_await LiftClouds();
    co_await ShowMessage("", Announcement(areaLevel));
    co_await Turn().OnActDistinationInfoForAreaOpen(std::move(newDist));
    co_await LookAtMyPlayer(CameraSeconds);
    BoardScene().PushTask(AppReviewInvite());
}
