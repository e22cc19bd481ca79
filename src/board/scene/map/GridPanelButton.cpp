/*
 * Draws a cell's panel as a piece of a shared batch, keeps the GridEvent of the type it shows, and
 * hangs a ring and a reaction object on itself while it can be chosen. m_Data stays as the cell's
 * own record, while m_DispType is what is shown; a change of type goes through InitializeButton(),
 * which replaces event and picture together. Reserve(true) makes ring and reaction, and Mark()
 * lets the reaction outlive Reserve(false). Update() then closes it when the player's piece stands
 * on the cell, and destroys it once its last animation has run.
 */
#include "board/scene/map/GridPanelButton.h"

#include "board/pieces/PlayerPiece.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/grid/GridEvent.h"
#include "board/turn/hud/InfoPlateController.h"
#include "data/master/MasterDataManager.h"
#include "data/user/UserBoardData.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/BoxCollider2D.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Describe.h"
#include "foundation/RandomValue.h"
#include "foundation/SceneNodeUtil.h"

using MasterData::GridType;
using MasterData::MasterMapGridData;

DESCRIBE(GridPanelButton, Component) {
    FIELD(m_Collider);
    FIELD(m_RingTemplates);
    FIELD(m_ReactionTemplate);
}

namespace {

// Depth is five times the height, so 0.4 puts the picture 2 behind the button's own depth. The
// reaction at 0.4 and the ring at -1 therefore both lie in front of it, the ring foremost.
constexpr float PictureSetBack = 0.4f;
constexpr float RingDepth = -1;
constexpr float ReactionDepth = 0.4f;

const char* PictureOf(GridType type) {
    switch (type) {
    case GridType::Station: return "MS006_city";
    case GridType::Red: return "MS003_red";
    case GridType::Blue: return "MS002_blue";
    case GridType::Lucky: return "MS004_lucky";
    case GridType::Itemshop: return "MS005_item";
    case GridType::Petit: return "MS008_petit";
    case GridType::RecycleC: return "DCP50000006";
    // Magenta, the type of a used-up panel, has no case of its own and takes this picture.
    default: return "MS001_white";
    }
}

/// Stations and shops can be tapped at any time, and are never used up.
bool IsBuilding(GridType type) {
    return type == GridType::Station || type == GridType::Itemshop || type == GridType::RecycleC;
}

GridPanelButton::EffectType RingOf(GridType type) {
    return type == GridType::Station ? GridPanelButton::EffectType::Square : GridPanelButton::EffectType::Circle;
}

int RandomRedRoulette() {
    const std::vector<int> ids = MasterDataManager::Instance()->GetRedRouletteDataIndexList();
    // An empty list gives 0, so that no index is drawn from an empty range.
    return ids.empty() ? 0 : ids[App::RandomValue::Range(0, static_cast<int>(ids.size()))];
}

} // namespace

void GridPanelButton::InitializeGrid(const MasterMapGridData& gridData, GridPanel* panelData,
                                     Ref<MapDrawer> batchDrawer) {
    // The fields must be set first: InitializeButton() reads m_Data and draws through
    // m_BatchDrawer.
    m_Data = gridData;
    m_Panel = panelData;
    m_BatchDrawer = std::move(batchDrawer);
    const Vec2 centre = FieldMapController::Instance()->GetWorldPosition(m_Data.pos.x, m_Data.pos.y);
    GetObject().SetLocalPosition({centre, MapPlane::DepthAt(centre.y)});
    InitializeButton(RecordAs(IsUsedUp() ? GridType::Magenta : m_Data.type));

    const auto& plates = InfoPlateController::Instance();
    if (plates && m_Data.type == GridType::Station) plates->AddNamePlate(this);
}

void GridPanelButton::InitializeNoPanelGrid(const MasterMapGridData& gridData, Ref<MapDrawer> batchDrawer) {
    InitializeGrid(gridData, nullptr, std::move(batchDrawer));
}

void GridPanelButton::Reserve(bool flg) {
    // RefreshTapArea() reads this flag, so it is set before the call.
    m_IsReserve = flg;
    RefreshTapArea();
    if (flg) {
        // Reserving twice keeps the ring that is there, and with it a mark, which ShowRing() would
        // clear.
        if (!m_EffectObj) ShowRing();
        return;
    }
    RemoveRing();
    // A marked reaction stays for the piece to arrive, and one that is already closing is not
    // started over.
    if (!m_Mark && !m_ReactionDead) EndReaction();
}

void GridPanelButton::Mark() {
    if (!m_ReactionObj) return;
    m_Mark = true;
    // Takes back a closing that has begun, or Update() could destroy the reaction after the mark
    // is lifted without playing its end.
    m_ReactionDead = false;
    m_ReactionObj->Get<Animator>()->Play("select_point");
}

void GridPanelButton::UnMark() {
    m_Mark = false;
    EndReaction();
}

void GridPanelButton::TemporaryChangeButton(GridType eventType) {
    if (m_DispType == GridType::Magenta) return;
    MasterMapGridData record = RecordAs(eventType);
    // A record made for another type carries no roulette of its own, so one is drawn for each
    // change to Red.
    if (eventType == GridType::Red) record.eventParamId = RandomRedRoulette();
    InitializeButton(record);
}

void GridPanelButton::ResetButton() {
    // A panel that was used up while in disguise comes back as Magenta, not as its own type.
    if (m_DispType != m_Data.type) InitializeButton(RecordAs(IsUsedUp() ? GridType::Magenta : m_Data.type));
}

Vec3 GridPanelButton::screenPos() const {
    const Vec3 position = GetObject().WorldPosition();
    return {GameCameraController::Instance()->GetWorld2Screen(position.x, position.y), 1};
}

Rect GridPanelButton::RingScreenRect() const {
    if (!m_EffectObj) return {};
    const auto ring = m_EffectObj->GetInChildren<SpriteRenderer>();
    if (!ring || !ring->sprite) return {};
    return GameCameraControllerUtil::GetSpriteScreenRect(*ring->sprite, m_EffectObj->LocalToWorld());
}

void GridPanelButton::Update() {
    if (m_Mark) {
        if (IsPlayerHere()) UnMark();
    } else if (m_ReactionDead && m_ReactionObj->Get<Animator>()->NormalizedTime() >= 1) {
        std::exchange(m_ReactionObj, {})->Destroy();
        m_ReactionDead = false;
    }
}

bool GridPanelButton::IsUsedUp() const {
    return !IsBuilding(m_Data.type) && MyBoard().IsEventEndRouteData(m_Data.routeId);
}

/// A record of another type at the cell. It keeps the cell's route record, so that what is played on a panel in
/// disguise, as the slot on a present panel that the rival has turned red, uses up the cell itself.
MasterMapGridData GridPanelButton::RecordAs(GridType type) const {
    // The cell's own type keeps the whole record, eventParamId included; another type takes over
    // only the position and the route record.
    if (type == m_Data.type) return m_Data;
    MasterMapGridData record(type, m_Data.pos.x, m_Data.pos.y);
    record.routeId = m_Data.routeId;
    return record;
}

void GridPanelButton::InitializeButton(const MasterMapGridData& record) {
    // The ring's shape depends on the type: a Station's square one cannot stay when the panel
    // turns Red. The next Reserve(true) makes one that fits.
    if (RingOf(record.type) != RingOf(m_DispType)) RemoveRing();
    m_DispType = record.type;
    RefreshTapArea();

    if (m_Event) std::exchange(m_Event, {})->Destroy();
    // A used-up panel has no event, so gridEvent() is null for it.
    if (m_DispType != GridType::Magenta) m_Event = GridEvent::CreateGridEvent(GetObject(), record);

    const MapStamp stamp{.picture = PictureOf(m_DispType), .setBack = PictureSetBack};
    m_BatchObject = stamp.Draw(*m_BatchDrawer, m_Data.pos, m_BatchObject);
}

void GridPanelButton::RefreshTapArea() {
    // Both types count, so a Station that is shown as Red can still be tapped without being
    // reserved.
    m_Collider->SetEnabled(m_IsReserve || IsBuilding(m_Data.type) || IsBuilding(m_DispType));
}

void GridPanelButton::ShowRing() {
    m_EffectObj = Instantiate(m_RingTemplates.at(static_cast<int>(RingOf(m_DispType))), &GetObject());
    m_EffectObj->SetLocalPosition({0, 0, RingDepth});

    // The reaction of an earlier choice may still be playing its end; it makes way for the new
    // one.
    if (m_ReactionObj) m_ReactionObj->Destroy();
    m_ReactionObj = Instantiate(m_ReactionTemplate, &GetObject());
    m_ReactionObj->SetLocalPosition({0, 0, ReactionDepth});
    // The template's renderer may be inactive at this point, and a plain search would pass over
    // it.
    m_ReactionObj->GetInChildren<SpriteRenderer>(Search::IncludeInactive)->sprite =
        FindAsset<Sprite>(PictureOf(m_DispType));
    m_ReactionDead = false;
    m_Mark = false;
}

void GridPanelButton::RemoveRing() {
    if (m_EffectObj) std::exchange(m_EffectObj, {})->Destroy();
}

void GridPanelButton::EndReaction() {
    if (!m_ReactionObj) return;
    m_ReactionObj->Get<Animator>()->Play("arriveing_point");
    // The object lives on until Update() sees that this animation is over.
    m_ReactionDead = true;
}

bool GridPanelButton::IsPlayerHere() const {
    const auto player = SceneNodeUtil::FindSceneNodeComponentWithTag<PlayerPiece>("Player", "MyPlayer");
    // Without a piece in the scene the answer is false, and a mark stays.
    return player && player->Position == m_Data.pos;
}
