/*
 * Turns taps on the land into dialogs. Each handler looks up what lies under the screen point and
 * returns silently on a miss, so the tap sound plays just for a hit. The two decoration handlers
 * open their dialog and are done, while the clearing of blocked land waits for an answer as a
 * coroutine and holds the input meanwhile. The map is used without a check, so it has to exist
 * before a tap gets here.
 */
#include "board/scene/camera/LandTaps.h"

#include "app/tutorial/TutorialManager.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/OtherUserData.h"
#include "data/user/UserItemData.h"
#include "deco/DecoPartsDetailWindow.h"
#include "deco/LayoutMenuParam.h"
#include "deco/LevelingGroundWindow.h"
#include "foundation/sound/SoundUtil.h"
#include "ui/screens/Dialogs.h"

namespace {

constexpr const char* TapSound = "SE_sys_tap";

// The map gives a unique id and the owner's data turns it into the decoration, so the owner has to
// be the player whose map is shown. An id of 0 means that no decoration is there.
std::shared_ptr<UserDecopartsData> DecorationAt(Vec2 point, const DecopartsOwner& owner) {
    const int uniqueId = FieldMapController::Instance()->GetDeco(point.x, point.y);
    return uniqueId > 0 ? owner.GetDecopartsData(uniqueId) : nullptr;
}

} // namespace

void LandTaps::OpenLayoutMenu(Vec2 point) {
    const auto decoration = DecorationAt(point, MyItems());
    if (!decoration || !decoration->MasterData()) return;
    SoundUtil::PlaySE(TapSound);
    LayoutMenuParam menu;
    menu.DecoPartsId = decoration->MasterId;
    menu.DecoUniqueId = decoration->UniqueId;
    menu.CanRemove = true;
    menu.CanRoll = decoration->MasterData()->EnableInvert;
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::LayoutMenu, {}, DialogParameter::With(menu), false);
}

void LandTaps::OpenVisitedDecoration(Vec2 point) {
    const auto visited = GameSceneController::Instance()->GetNowUserData();
    const auto decoration = visited ? DecorationAt(point, *visited) : nullptr;
    if (!decoration) return;
    SoundUtil::PlaySE(TapSound);
    const DecoPartsDetailWindow::OpenParameter detail{.Id = decoration->MasterId};
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::DecoPartsDetial, {}, DialogParameter::With(detail));
}

Routine LandTaps::OfferLeveling(Vec2 point) {
    const auto& map = FieldMapController::Instance();
    const int mapId = map->GetBlock(point.x, point.y);
    const auto& tutorial = TutorialManager::Instance();
    if (mapId < 0 || (tutorial && tutorial->IsNowEnableTutorial())) co_return;
    SoundUtil::PlaySE(TapSound);
    GameMenuController::Instance()->CloseDecoPartsList();
    // Held across the wait below; when the routine ends without a clearing, the guard gives the
    // input back.
    Guard lock = GameMenuController::Instance()->LockInput();
    const std::string title = Master().GetText(TextCategory::Home, MasterTextHomeDefine::LEVELING_GROUND_TITLE);
    const auto parameter = DialogParameter::With(LevelingGroundWindow::OpenParameter{mapId}, title);
    const DialogValue answer = co_await ShowDialog(MenuDialogId::LevelingGround, parameter);
    // The clearing gives the input back when it ends.
    if (answer.IsYes() && map->RemoveBlock(mapId)) lock.Dismiss();
}
