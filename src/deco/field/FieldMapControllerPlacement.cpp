// Building, moving, flipping and removing decorations, each through one server call. A refused build, move or flip
// is undone: the old footprint, its picture and the land's ownership come back.

#include "board/scene/map/FieldMapController.h"
#include "data/master/records/MasterDecopartsData.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "deco/DecoCursol.h"
#include "deco/field/GridPanelDeco.h"
#include "deco/field/PlacementCalls.h"
#include "foundation/batch/BatchMeshRendererDrawer.h"
#include "foundation/sound/SoundUtil.h"
#include "missions/MissionManager.h"

namespace {

/// Codes at or below this are the server's; above it, the client's own.
constexpr int LastServerCode = 9999;
// The build call and the other calls each have one server code of their own that ends the session.
// Callers pass the matching constant to EndOperation.
constexpr int BuildFatalCode = 2005;
constexpr int PlacementFatalCode = 2011;
constexpr float EffectDepth = -100;

// With BuildFatalCode as the second argument, 2005 and 10000 are fatal, while 2011 and 9999 are
// not: server codes count only on an exact match, client codes always.
bool IsFatal(int resultCode, int fatalCode) {
    return resultCode > LastServerCode || resultCode == fatalCode;
}

} // namespace

// True means only that the routine has started; the outcome is left in m_LastRequestSucceeded. The
// order of the tests matters, because m_DecoCursol is read only after IsActivateDecoCursol() has
// passed.
bool FieldMapController::BuiltDeco() {
    if (m_IsFriendMap || m_SendingRequest || !IsActivateDecoCursol() || !m_DecoCursol->isBuilt) return false;
    const auto decoration = MyItems().GetDecopartsData(m_DecoCursol->CurrentUniqueId());
    if (!decoration) return false;
    // Set before the routine starts, so that a second build or removal is turned away by the test
    // at the top of these three methods.
    m_SendingRequest = true;
    StartRoutine(ScrapAndBuild(decoration));
    return true;
}

// Unlike BuiltDeco, this does not ask for isBuilt.
bool FieldMapController::RemoveDeco() {
    if (m_IsFriendMap || m_SendingRequest || !IsActivateDecoCursol()) return false;
    const auto decoration = MyItems().GetDecopartsData(m_DecoCursol->CurrentUniqueId());
    if (!decoration) return false;
    m_SendingRequest = true;
    StartRoutine(Scrap(decoration));
    return true;
}

bool FieldMapController::RemoveAreaDeco(AreaDefs::Region region) {
    if (m_IsFriendMap || m_SendingRequest || !MyBoard().IsAreaOpened(region)) return false;
    DecopartsList decorations = MyItems().GetDecopartsDataListWorldIDOnRegion(MyProfile().m_PlayWorld, region);
    // An empty region sends nothing, so no area-removal item is used up for it.
    if (decorations.empty()) return false;
    m_SendingRequest = true;
    StartRoutine(Premises(region, std::move(decorations)));
    return true;
}

// The refused paths end here. The flag is cleared first, so it is down whether the player stays on
// the field or goes back to the title.
void FieldMapController::EndOperation(int resultCode, int fatalCode) {
    m_SendingRequest = false;
    if (!IsFatal(resultCode, fatalCode)) return;
    if (const auto& scene = GameSceneController::Instance()) scene->TitleJump();
}

// Changes the field first and asks the server afterwards, so the player sees the result at once.
// The record is taken by value because a coroutine's frame must own what it uses after a
// suspension. The cursor must keep its cell and flip until the answer is handled, since
// SendPlacement, UndoPlacement and ShowPlacement read them again.
Routine FieldMapController::ScrapAndBuild(std::shared_ptr<UserDecopartsData> decoration) {
    // Has to live as long as the routine: the success path has no line of its own that clears
    // m_SendingRequest.
    const auto busy = Hold(m_SendingRequest);
    // Lowered at the start, so every early exit counts as a failure; only the last line raises it.
    m_LastRequestSucceeded = false;
    const DecoCursol& cursor = *m_DecoCursol;
    const App::Vector2i target = cursor.gridPos;
    const bool flip = cursor.GetFlip();
    // What the land held before, so that a refusal can put it back.
    PlacementBefore before{decoration->Position, decoration->Invert, decoration->IsPlaced(), {}};
    for (const auto& [mapId, land] : MyBoard().FieldDataDictionary) {
        before.ownedLand.push_back(mapId);
    }

    PlacementKind kind = PlacementKind::Build;
    // The old footprint is freed before the new one is written. A 2x2 decoration moved by one cell
    // shares two cells with its old place, and freeing them afterwards would wipe the new entry.
    if (before.isPlaced) {
        DecoMapWrite(cursor.CurrentDecoId(), before.cell.x, before.cell.y, before.invert, DecoMappingState_CanUse);
        if (GetGridPanelDeco(decoration->UniqueId)) {
            // The anchor cell decides: from (4,7) to (4,7) is a flip, from (4,7) to (5,7) a move,
            // even when it is mirrored as well. A record without a panel on the field stays a
            // build.
            kind = before.cell == target ? PlacementKind::Flip : PlacementKind::Move;
            DropPanel(decoration->UniqueId);
        }
    }
    // The returned map ids are the cells sent to the server as the site.
    const std::vector<int> site = DecoMapWrite(cursor.CurrentDecoId(), target.x, target.y, flip, decoration->UniqueId);
    if (site.empty()) co_return;
    if (cursor.builtCost > 0) m_GridDrawer->CalculateBatch();
    m_FieldBatchDrawer->CalculateBatch();

    // The record itself still holds the old cell and flip while the call is out; only
    // ShowPlacement changes it. UndoPlacement relies on that to redraw the old picture.
    const PlacementAnswer answer = co_await SendPlacement(kind, decoration->UniqueId, site);
    if (answer.resultCode != 0) {
        UndoPlacement(decoration, before);
        // Runs after the undo, so the field is whole again before a possible jump to the title.
        EndOperation(answer.resultCode, kind == PlacementKind::Build ? BuildFatalCode : PlacementFatalCode);
        co_return;
    }
    ShowPlacement(decoration, kind != PlacementKind::Flip, answer.harvestRestart);
    m_LastRequestSucceeded = true;
}

// Brings three different calls to one answer type, so that ScrapAndBuild handles them alike.
RoutineOf<FieldMapController::PlacementAnswer> FieldMapController::SendPlacement(PlacementKind kind, int uniqueId,
                                                                                 std::vector<int> site) {
    const DecoCursol& cursor = *m_DecoCursol;
    const App::Vector2i target = cursor.gridPos;
    const bool flip = cursor.GetFlip();
    const int world = MyProfile().m_PlayWorld;
    const auto placed = [](const auto& answer) {
        return PlacementAnswer{static_cast<int>(answer.result_code), answer.last_harvest_date};
    };
    switch (kind) {
    case PlacementKind::Flip:
        // This answer carries no harvest date, and the site is not sent, because the anchor cell
        // has not changed.
        co_return {static_cast<int>((co_await Call<NetworkRequestDecoFlip>(uniqueId, flip ? 1 : 0)).result_code)};
    case PlacementKind::Move:
        co_return placed(
            co_await Call<NetworkRequestDecoMove>(world, uniqueId, flip, target.x, target.y, std::move(site)));
    case PlacementKind::Build: break;
    }
    co_return placed(
        co_await Call<NetworkRequestDecoBuild>(world, uniqueId, flip, target.x, target.y, std::move(site)));
}

// Reverses ScrapAndBuild in a fixed order: free the new footprint, restore the ownership, then
// write the old footprint back. Freeing the new one last would erase the cells that both share.
void FieldMapController::UndoPlacement(const std::shared_ptr<UserDecopartsData>& decoration,
                                       const PlacementBefore& before) {
    const DecoCursol& cursor = *m_DecoCursol;
    const int decoId = cursor.CurrentDecoId();
    const std::vector<int> site =
        DecoMapWrite(decoId, cursor.gridPos.x, cursor.gridPos.y, cursor.GetFlip(), DecoMappingState_CanUse);
    // Clearing everything and adding the saved ids back drops whatever land the placement added,
    // without having to know which. It comes before the tiles are laid out again below.
    MyBoard().ClearFieldOwnership();
    for (const int mapId : before.ownedLand) {
        MyBoard().AddFieldOwnership(mapId);
    }
    if (before.isPlaced) {
        DecoMapWrite(decoId, before.cell.x, before.cell.y, before.invert, decoration->UniqueId);
        const auto param = GetDecoPartsParam(decoId);
        const App::Vector2i size = param ? param->size : cursor.size;
        // Draws from the record, which still has the old cell and flip.
        if (!GetGridPanelDeco(decoration->UniqueId)) DrawDecoration(decoration, size.x, size.y, true);
    }
    // The tiles of land that was taken in advance take the colour of unowned land again.
    for (const int mapId : site) {
        const App::Vector2i cell = App::FromMapId(mapId);
        DecoMappingInfo* land = GetDecoMapping(cell.x, cell.y);
        if (mapId != 0 && land && land->grid) land->grid->UpdateLayout(*m_GridDrawer);
    }
    m_GridDrawer->CalculateBatch();
    m_FieldBatchDrawer->CalculateBatch();
}

// Runs only once the server has accepted.
void FieldMapController::ShowPlacement(const std::shared_ptr<UserDecopartsData>& decoration, bool changesCell,
                                       const std::string& harvestRestart) {
    const DecoCursol& cursor = *m_DecoCursol;
    const App::Vector2i size = cursor.size;
    // Must come before DrawDecoration, because the panel takes its cell and flip from the record.
    decoration->Build(MyProfile().m_PlayWorld, cursor.region, cursor.GetFlip(), cursor.gridPos);
    CalculateHappypoint();
    if (const auto& missions = MissionManager::Instance()) missions->AddCount_Build(cursor.CurrentDecoId());
    // A flip in place keeps what has ripened. The server's second of the restart, when the answer has it, keeps the
    // game clock, which may trail the server's, from starting the growth sooner here.
    const auto* master = decoration->MasterData();
    if (master && master->HarvestItemId() != 0 && changesCell)
        decoration->ResetResource(UserDecopartsData::OffsetTo(harvestRestart));
    DrawDecoration(decoration, size.x, size.y, true);
    m_FieldBatchDrawer->CalculateBatch();
    SoundUtil::PlaySE("SE_deco_place");
    PlayPlacementEffect(cursor.worldPos + Vec3(CalcDecoOffset(size.x, size.y, cursor.GetFlip()), 0));
}

// Asks the server first and touches the field only after a success, so a refusal needs no undo. A
// record without a panel is cleaned up locally, without a call.
Routine FieldMapController::Scrap(std::shared_ptr<UserDecopartsData> decoration) {
    const auto busy = Hold(m_SendingRequest);
    m_LastRequestSucceeded = false;
    // Read before the wait, so a later change of the cursor cannot free the wrong shape.
    const int decoId = m_DecoCursol->CurrentDecoId();
    if (GetGridPanelDeco(decoration->UniqueId)) {
        const auto answer = co_await Call<NetworkRequestDecoRemove>(decoration->UniqueId);
        if (!answer) {
            EndOperation(static_cast<int>(answer.result_code), PlacementFatalCode);
            co_return;
        }
        DropPanel(decoration->UniqueId);
        m_FieldBatchDrawer->CalculateBatch();
    }
    // Uses the record's cell and flip, so it comes before Scrap() gets the record.
    DecoMapWrite(decoId, decoration->Position.x, decoration->Position.y, decoration->Invert, DecoMappingState_CanUse);
    decoration->Scrap();
    CalculateHappypoint();
    m_LastRequestSucceeded = true;
}

// One call removes the whole region; the list gathered beforehand says what to take off here.
Routine FieldMapController::Premises(AreaDefs::Region region, DecopartsList decorations) {
    const auto busy = Hold(m_SendingRequest);
    m_LastRequestSucceeded = false;
    const auto answer = co_await Call<NetworkRequestDecoRemoveArea>(MyProfile().m_PlayWorld, static_cast<int>(region));
    if (!answer) {
        EndOperation(static_cast<int>(answer.result_code), PlacementFatalCode);
        co_return;
    }
    for (const auto& decoration : decorations) {
        // Entries without a panel are left as they are.
        if (!GetGridPanelDeco(decoration->UniqueId)) continue;
        DropPanel(decoration->UniqueId);
        DecoMapWrite(decoration->MasterId, decoration->Position.x, decoration->Position.y, decoration->Invert,
                     DecoMappingState_CanUse);
        decoration->Scrap();
    }
    // One rebuild after the loop serves all the removed pictures.
    m_FieldBatchDrawer->CalculateBatch();
    CalculateHappypoint();
    m_LastRequestSucceeded = true;
}

void FieldMapController::PlayPlacementEffect(Vec3 position) {
    if (!m_EffectTemplate) return;
    const Ref<Object> effect = Instantiate(m_EffectTemplate, m_Root);
    effect->SetLayer(m_DecoRoot->Layer());
    effect->SetLocalPosition({position.x, position.y, EffectDepth});
    // Switched on last, when layer and position are already set.
    effect->SetActive(true);
}
