// Developing blocked land: the block goes only once the server has agreed, so a refusal leaves the land as it was.

#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/land/GridPanelBlock.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserBoardData.h"
#include "deco/field/PlacementCalls.h"
#include "foundation/batch/BatchMeshRendererDrawer.h"
#include "foundation/sound/SoundUtil.h"
#include "missions/MissionManager.h"
#include "ui/screens/Dialogs.h"

namespace {

constexpr int DevelopmentMission = 7000511;
constexpr float EffectDepth = -100;

// Menu and scrolling are given back together, and the scrolling returns even when no menu exists.
void GiveInputBack() {
    if (const auto& menu = GameMenuController::Instance()) menu->SetInteractable(true);
    GameCameraControllerUtil::SetScrollEnable(true);
}

} // namespace

// Records the land as developed and makes it usable even when no block panel stands there.
// DecoMapWrite relies on that for visited maps. The panel leaves the drawer before it is erased,
// since erasing destroys it, and the batch is recalculated only when one was removed.
void FieldMapController::DevelopCell(int mapId) {
    if (UserBoardData* board = Board()) board->AddFieldDevelopment(mapId);
    const App::Vector2i cell = App::FromMapId(mapId);
    if (DecoMappingInfo* land = GetDecoMapping(cell.x, cell.y)) land->state = DecoMappingState_CanUse;
    const auto block = std::ranges::find_if(m_BlockPannels, [mapId](const auto& one) { return one->mapID() == mapId; });
    if (block == m_BlockPannels.end()) return;
    (*block)->Remove();
    m_BlockPannels.erase(block);
    m_FieldBatchDrawer->CalculateBatch();
}

// True means that the request has started, not that the server has agreed.
bool FieldMapController::RemoveBlock(int mapId) {
    if (m_IsFriendMap || m_SendingRequest) return false;
    const App::Vector2i cell = App::FromMapId(mapId);
    DecoMappingInfo* land = GetDecoMapping(cell.x, cell.y);
    const bool isBlock =
        std::ranges::any_of(m_BlockPannels, [mapId](const auto& one) { return one->mapID() == mapId; });
    if (!land || !isBlock) return false;
    // The flag is set before the routine starts, so a second call is refused and the cursor stays
    // put in the meantime.
    m_SendingRequest = true;
    StartRoutine(BlockBroken(mapId));
    return true;
}

Routine FieldMapController::BlockBroken(int mapId) {
    // Both guards last as long as the routine, so a refusal ends them just as the close of the
    // success message does.
    const auto busy = Hold(m_SendingRequest);
    const auto input = Finally(GiveInputBack);
    const auto* const block = GetBlockInfo(mapId);
    // The price is read before the wait, and a cell without block info is sent with 0.
    const auto answer = co_await Call<NetworkRequestFieldDevelopment>(mapId, block ? block->Price : 0);
    // The block stays as it was until the server has agreed.
    if (!answer) co_return;

    DevelopCell(mapId);
    PlayPlacementEffect(Vec3(GetWorldPosition(App::FromMapId(mapId).x, App::FromMapId(mapId).y), EffectDepth));
    SoundUtil::PlaySE("SE_develop");
    // The display is refreshed before the message, so the new amounts already show behind it.
    if (const auto& menu = GameMenuController::Instance()) menu->UpdateDataDisplay();
    if (const auto& missions = MissionManager::Instance()) missions->SetCount_Custom(DevelopmentMission, 1);
    co_await ShowMessage(HomeText(MasterTextHomeDefine::LEVELING_GROUND_TITLE),
                         HomeText(MasterTextHomeDefine::LEVELING_GROUND_SUCCESS));
}
