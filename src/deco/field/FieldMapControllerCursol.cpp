// The placement cursor as the map drives it: which cell it stands on, what the land there costs, and which cells are
// free.

#include "board/scene/camera/GameCameraController.h"
#include "board/scene/map/FieldMapController.h"
#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "deco/DecoCursol.h"

namespace {

constexpr float CenteringSeconds = 0.5f;

} // namespace

// Most cursor methods here use this as their guard, which is why they do nothing on a friend's
// map.
bool FieldMapController::IsActivateDecoCursol() const {
    return !m_IsFriendMap && m_DecoCursol && m_DecoCursol->IsActive();
}

// The order matters: the cursor must be active before DecoCursolPosSet, which otherwise returns at
// once, and the size and flip must be set by then because the cost and occupancy are read from
// them.
void FieldMapController::ActivateDecoCursol(int decoId, int uniqueId, Vec3 position) {
    if (m_IsFriendMap || m_SendingRequest || !m_DecoCursol) return;
    const auto decoration = MyItems().GetDecopartsData(uniqueId);
    const auto param = GetDecoPartsParam(decoId);
    if (!decoration) return;
    // Where a new placement starts: the given point while the cursor is shown, else the middle of the view.
    Vec3 start = m_DecoCursol->IsActive() ? position : DecoCursolWorldPosition();
    // A copy that already stands on the map starts from its own cell, whatever point was given.
    if (decoration->IsPlaced()) start = Vec3(GetWorldPosition(decoration->Position.x, decoration->Position.y), 0);
    const App::Vector2i size = param ? param->size : App::Vector2i{1, 1};
    m_DecoCursol->Activeate(decoId, uniqueId, size.x, size.y);
    m_DecoCursol->SetFlip(decoration->Invert);
    DecoCursolPosSet(start, true);
    if (!m_DecoCursol->IsInScreen()) CenteringDecoCursol();
}

void FieldMapController::DeactivateDecoCursol() {
    if (m_DecoCursol) m_DecoCursol->Deactivate();
}

// Snaps the point to the centre of a cell on the map: with a width of 40, column 43 becomes 39.
// Only the anchor cell is clamped, so the rest of a larger footprint can still reach past the
// edge, which GetBuiltCost answers with -1.
void FieldMapController::DecoCursolPosSet(Vec3 position, bool append) {
    if (!IsActivateDecoCursol() || m_SendingRequest) return;
    App::Vector2i cell = GetGridPosition(position.x, position.y);
    cell.x = std::clamp(cell.x, 0, m_Entry.Width - 1);
    cell.y = std::clamp(cell.y, 0, m_Entry.Height - 1);
    const Vec3 centre(GetWorldPosition(cell.x, cell.y), 0);
    m_DecoCursol->SetPosition(centre, cell, append);
    UpdateCursolCell(cell);
}

// These values are kept on the cursor and do not follow it by themselves, so they have to be
// refreshed after each move or flip.
void FieldMapController::UpdateCursolCell(App::Vector2i cell) {
    m_DecoCursol->region = GetRegion(cell.x, cell.y);
    m_DecoCursol->builtCost = GetBuiltCost(cell.x, cell.y);
    m_DecoCursol->BuiltMap(GetIsBuiltDeco(cell.x, cell.y));
}

void FieldMapController::MoveDecoCursol(Vec3 delta, bool append) {
    if (!IsActivateDecoCursol() || m_SendingRequest) return;
    // The step counts from initialWorldPos, not from the centre of the snapped cell. From 100, a
    // delta of 30 aims at 130, and append stores that unsnapped 130 as the start of the next step.
    const Vec3 target = m_DecoCursol->initialWorldPos + delta;
    DecoCursolPosSet(target, false);
    if (append) m_DecoCursol->initialWorldPos = target;
}

void FieldMapController::CenteringDecoCursol() {
    const auto& camera = GameCameraController::Instance();
    if (!camera || !m_DecoCursol) return;
    const Vec3 target = m_DecoCursol->initialWorldPos;
    camera->GotoTarget(target.x, target.y, 0, CenteringSeconds);
}

// Flipping swaps the footprint's width and height, so a 2 by 1 piece covers other cells from the
// same anchor, and cost and occupancy are worked out anew. The region depends on the anchor alone
// and stays.
void FieldMapController::FlipDeco() {
    if (m_IsFriendMap || !m_DecoCursol) return;
    m_DecoCursol->SetFlip(!m_DecoCursol->GetFlip());
    const App::Vector2i cell = m_DecoCursol->gridPos;
    m_DecoCursol->builtCost = GetBuiltCost(cell.x, cell.y);
    m_DecoCursol->BuiltMap(GetIsBuiltDeco(cell.x, cell.y));
}

Vec3 FieldMapController::DecoCursolPosition() const {
    return IsActivateDecoCursol() ? m_DecoCursol->screenPos : Vec3(0);
}

AreaDefs::Region FieldMapController::DecoCursolRegion() const {
    return IsActivateDecoCursol() ? m_DecoCursol->region : AreaDefs::Region::Non;
}

Vec3 FieldMapController::DecoCursolWorldPosition() const {
    if (IsActivateDecoCursol()) return m_DecoCursol->initialWorldPos;
    const auto& camera = GameCameraController::Instance();
    const Vec2 centre = camera ? camera->ViewCentre() : Vec2(0);
    // The view's centre is shifted by the map object's own position, since the cursor's points are
    // relative to the map.
    return Vec3(centre - Vec2(GetObject().LocalPosition()), 0);
}

bool FieldMapController::IsDecoBuilt() const {
    if (!m_DecoCursol) return false;
    // A cost of -1 passes the comparison with the apples, so turning such a cell down rests on
    // isBuilt.
    return MyProfile().m_Apple >= m_DecoCursol->builtCost && m_DecoCursol->isBuilt;
}

int FieldMapController::DecoBuiltCost() const {
    return m_DecoCursol ? m_DecoCursol->builtCost : -1;
}

// Tests a cell without moving the cursor. The cost needs its own check against 0, as -1 would pass
// the comparison with the apples. Without a cursor the occupancy is empty and counts as free, so
// the caller checks for an active cursor first.
bool FieldMapController::CanCursolStandAt(App::Vector2i cell) const {
    const std::vector<int> occupancy = GetIsBuiltDeco(cell.x, cell.y);
    const int cost = GetBuiltCost(cell.x, cell.y);
    const bool isFree = std::ranges::all_of(occupancy, [](int state) { return state == 0; });
    return isFree && cost >= 0 && MyProfile().m_Apple >= cost;
}

// Ring by ring around the cursor's cell; within a ring, the cell that lies nearest on the grid.
std::optional<App::Vector2i> FieldMapController::NearestCellForCursol(int reach) const {
    if (!IsActivateDecoCursol()) return std::nullopt;
    const App::Vector2i from = m_DecoCursol->gridPos;
    // Ring 0 is the cursor's own cell, so a cursor that already stands well gets its own cell
    // back.
    for (int ring = 0; ring <= reach; ++ring) {
        std::optional<App::Vector2i> nearest;
        int nearestDistance = std::numeric_limits<int>::max();
        for (int dy = -ring; dy <= ring; ++dy) {
            for (int dx = -ring; dx <= ring; ++dx) {
                const App::Vector2i cell{from.x + dx, from.y + dy};
                const int distance = dx * dx + dy * dy;
                // Only the rim of the square is tested, as the inner cells belong to earlier
                // rings. In ring 2 the offset (2,0) at 4 beats (2,2) at 8, and on a tie the cell
                // scanned first stays. The occupancy test comes last because it walks the whole
                // footprint.
                if (std::max(std::abs(dx), std::abs(dy)) != ring || distance >= nearestDistance) continue;
                if (!CanCursolStandAt(cell)) continue;
                nearest = cell;
                nearestDistance = distance;
            }
        }
        // A smaller ring wins even over a nearer cell further out: the offset (3,3) at 18 is taken
        // before (4,0) at 16.
        if (nearest) return nearest;
    }
    return std::nullopt;
}

Vec2 FieldMapController::CellScreenPosition(App::Vector2i cell) const {
    const auto& camera = GameCameraController::Instance();
    if (!camera) return Vec2(0);
    // GetWorldPosition is relative to the map, so the map object's place in the world is added
    // before the camera projects the point.
    const Vec3 world = Vec3(GetWorldPosition(cell.x, cell.y), 0) + GetObject().WorldPosition();
    return camera->GetWorld2Screen(world.x, world.y);
}
