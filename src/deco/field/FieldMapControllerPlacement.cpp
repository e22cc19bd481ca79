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
constexpr int BuildFatalCode = 2005;
constexpr int PlacementFatalCode = 2011;
constexpr float EffectDepth = -100;

bool IsFatal(int resultCode, int fatalCode) {
    return resultCode > LastServerCode || resultCode == fatalCode;
}

/// What a build changes before the answer, so that a refusal can put it back.
struct Footprint {
    App::Vector2i cell;
    bool invert = false;
    std::vector<int> cells;
};

} // namespace

bool FieldMapController::BuiltDeco() {
    if (m_IsFriendMap || m_SendingRequest || !IsActivateDecoCursol() || !m_DecoCursol->isBuilt) return false;
    const auto decoration = MyItems().GetDecopartsData(m_DecoCursol->CurrentUniqueId());
    if (!decoration) return false;
    m_SendingRequest = true;
    StartRoutine(ScrapAndBuild(decoration));
    return true;
}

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
    if (decorations.empty()) return false;
    m_SendingRequest = true;
    StartRoutine(Premises(region, std::move(decorations)));
    return true;
}

void FieldMapController::EndOperation(int resultCode, int fatalCode) {
    m_SendingRequest = false;
    if (!IsFatal(resultCode, fatalCode)) return;
    if (const auto& scene = GameSceneController::Instance()) scene->TitleJump();
}

Routine FieldMapController::ScrapAndBuild(std::shared_ptr<UserDecopartsData> decoration) {
    const auto busy = Hold(m_SendingRequest);
    m_LastRequestSucceeded = false;
    const DecoCursol& cursor = *m_DecoCursol;
    const int decoId = cursor.CurrentDecoId();
    const App::Vector2i target = cursor.gridPos;
    const bool flip = cursor.GetFlip();
    const App::Vector2i size = cursor.size;
    const bool wasPlaced = decoration->IsPlaced();
    bool isNewBuilt = true;
    bool isMoveBuilt = false;

    // What the land held before, for a refusal.
    const Footprint before{decoration->Position, decoration->Invert, {}};
    const auto ownership = MyBoard().FieldDataDictionary;

    if (wasPlaced) {
        DecoMapWrite(decoId, before.cell.x, before.cell.y, before.invert, DecoMappingState_CanUse);
        if (GetGridPanelDeco(decoration->UniqueId)) {
            if (before.cell == target) {
                isNewBuilt = false;
            } else {
                isMoveBuilt = true;
            }
            DropPanel(decoration->UniqueId);
        }
    }
    const std::vector<int> site = DecoMapWrite(decoId, target.x, target.y, flip, decoration->UniqueId);
    if (site.empty()) co_return;
    if (cursor.builtCost > 0) m_GridDrawer->CalculateBatch();
    m_FieldBatchDrawer->CalculateBatch();

    const int world = MyProfile().m_PlayWorld;
    int resultCode = 0;
    int fatalCode = PlacementFatalCode;
    if (!isNewBuilt) {
        resultCode =
            static_cast<int>((co_await Call<NetworkRequestDecoFlip>(decoration->UniqueId, flip ? 1 : 0)).result_code);
    } else if (isMoveBuilt) {
        resultCode = static_cast<int>(
            (co_await Call<NetworkRequestDecoMove>(world, decoration->UniqueId, flip, target.x, target.y, site))
                .result_code);
    } else {
        fatalCode = BuildFatalCode;
        resultCode = static_cast<int>(
            (co_await Call<NetworkRequestDecoBuild>(world, decoration->UniqueId, flip, target.x, target.y, site))
                .result_code);
    }

    if (resultCode != 0) {
        // Undo: free the new cells, give back the old ones and their picture, and the land's ownership.
        DecoMapWrite(decoId, target.x, target.y, flip, DecoMappingState_CanUse);
        MyBoard().FieldDataDictionary = ownership;
        if (wasPlaced) {
            DecoMapWrite(decoId, before.cell.x, before.cell.y, before.invert, decoration->UniqueId);
            const auto param = GetDecoPartsParam(decoId);
            const App::Vector2i oldSize = param ? param->size : size;
            if (!GetGridPanelDeco(decoration->UniqueId)) DrawDecoration(decoration, oldSize.x, oldSize.y, true);
        }
        DecoGridRedraw();
        m_GridDrawer->GetObject().SetActive(GameSceneController::Instance() &&
                                            GameSceneController::Instance()->currentPhase() ==
                                                GameSceneController::GamePhase::Deco);
        m_FieldBatchDrawer->CalculateBatch();
        EndOperation(resultCode, fatalCode);
        co_return;
    }

    decoration->Build(world, cursor.region, flip, target);
    CalculateHappypoint();
    if (const auto& missions = MissionManager::Instance()) missions->AddCount_Build(decoId);
    const auto* master = decoration->MasterData();
    if (master && master->HarvestItemId() != 0 && isNewBuilt) decoration->ResetResource(0);
    DrawDecoration(decoration, size.x, size.y, true);
    m_FieldBatchDrawer->CalculateBatch();
    SoundUtil::PlaySE("SE_deco_place");
    PlayPlacementEffect(cursor.worldPos + Vec3(CalcDecoOffset(size.x, size.y, flip), 0));
    m_LastRequestSucceeded = true;
}

Routine FieldMapController::Scrap(std::shared_ptr<UserDecopartsData> decoration) {
    const auto busy = Hold(m_SendingRequest);
    m_LastRequestSucceeded = false;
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
    DecoMapWrite(decoId, decoration->Position.x, decoration->Position.y, decoration->Invert, DecoMappingState_CanUse);
    decoration->Scrap();
    CalculateHappypoint();
    m_LastRequestSucceeded = true;
}

Routine FieldMapController::Premises(AreaDefs::Region region, DecopartsList decorations) {
    const auto busy = Hold(m_SendingRequest);
    m_LastRequestSucceeded = false;
    const auto answer = co_await Call<NetworkRequestDecoRemoveArea>(MyProfile().m_PlayWorld, static_cast<int>(region));
    if (!answer) {
        EndOperation(static_cast<int>(answer.result_code), PlacementFatalCode);
        co_return;
    }
    for (const auto& decoration : decorations) {
        if (!GetGridPanelDeco(decoration->UniqueId)) continue;
        DropPanel(decoration->UniqueId);
        DecoMapWrite(decoration->MasterId, decoration->Position.x, decoration->Position.y, decoration->Invert,
                     DecoMappingState_CanUse);
        decoration->Scrap();
    }
    m_FieldBatchDrawer->CalculateBatch();
    CalculateHappypoint();
    m_LastRequestSucceeded = true;
}

void FieldMapController::PlayPlacementEffect(Vec3 position) {
    if (!m_EffectTemplate) return;
    const Ref<Object> effect = Instantiate(m_EffectTemplate, m_Root);
    effect->SetLayer(m_DecoRoot->Layer());
    effect->SetLocalPosition({position.x, position.y, EffectDepth});
    effect->SetActive(true);
}
