/*
 * Points the board camera at pieces, cells or the placement cursor, and works out where pieces and
 * sprites appear on the screen. Moves of the view turn their subject into a field point and end in
 * one helper, which either jumps or glides there. Questions about the screen take world positions
 * through the camera's projection instead. Both paths find pieces by user id through one cache,
 * and look the camera and the map up again on each call, so nothing here has to be set up first.
 */
#include "board/scene/camera/GameCameraControllerUtil.h"

#include "board/pieces/CharacterPieceBase.h"
#include "board/pieces/PlayerPiece.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/map/FieldMapController.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "foundation/SceneNodeUtil.h"
#include "outfits/AvatarCordeSelector.h"

namespace GameCameraControllerUtil {
namespace {

constexpr float CenteringSeconds = 0.5f;
constexpr int DispStateWithoutDecorations = 2;

Rect Enclosing(const Rect& one, const Rect& other) {
    return Rect::FromCorners(glm::min(one.Min(), other.Min()), glm::max(one.Max(), other.Max()));
}

// The pieces are looked for in every frame, by the marks and balloons over them, and a search of the scene walks
// every object of the board, decorations included. So a piece once found is kept while it lives and is active.
Ref<Object> FindPiece(const std::string& userId = {}) {
    static std::unordered_map<std::string, Ref<Object>> found;
    // A reference into the cache, so the assignment below refreshes the entry itself. A search
    // that finds nothing leaves it empty, and the next call searches again.
    Ref<Object>& piece = found[userId];
    if (piece && piece->IsActive()) return piece;
    const std::string name = userId.empty() ? "MyPlayer" : "FriendCharacter_" + userId;
    piece = SceneNodeUtil::FindSceneNodeWithTag(BoardMessage::PieceTag, name);
    return piece;
}

void Show(Vec2 point, float time) {
    const auto& camera = GameCameraController::Instance();
    if (!camera) return;
    if (time > 0) {
        camera->GotoTarget(point.x, point.y, 0, time);
    } else {
        camera->SetCameraPosition(point.x, point.y, 0);
    }
}

void ShowPiece(const Ref<Object>& piece, float time) {
    if (piece) Show(GetPlayerLocalPos(piece), time);
}

Vec3 ToScreen(Vec3 world) {
    const auto& camera = GameCameraController::Instance();
    return camera ? Vec3(camera->GetWorld2Screen(world.x, world.y), 0) : Vec3(0);
}

} // namespace

void SetCameraToMyPlayer() {
    GotoMyPlayer(0);
}

void GotoMyPlayer(float time) {
    ShowPiece(FindPiece(), time);
}

void SetCameraToTargetPlayer(const std::string& userId) {
    // An empty id would make FindPiece look for the player's own piece, so it is turned away here.
    if (!userId.empty()) ShowPiece(FindPiece(userId), 0);
}

void SetCameraToGrid(int x, int y) {
    GotoGrid(x, y, 0);
}

void GotoGrid(int x, int y, float time) {
    if (const auto& map = FieldMapController::Instance()) Show(map->GetWorldPosition(x, y), time);
}

void GotoCenteringTarget() {
    const auto& map = FieldMapController::Instance();
    if (map && map->IsActivateDecoCursol()) {
        Show(map->DecoCursolWorldPosition(), CenteringSeconds);
    } else {
        GotoMyPlayer(CenteringSeconds);
    }
}

void SetScrollEnable(bool flag) {
    if (const auto& camera = GameCameraController::Instance()) camera->SetScrollEnable(flag);
}

bool DecoDispChange() {
    return FieldMapController::isExist() && FieldMapController::Instance()->FlipDecoDisp();
}

int DecoDispState() {
    const auto& map = FieldMapController::Instance();
    return map ? map->FlipDispState() : DispStateWithoutDecorations;
}

bool IsDecoDisp() {
    return FieldMapController::isExist() && FieldMapController::Instance()->IsDecoDisp();
}

Vec3 GetPlayerScreenPosition() {
    const Ref<Object> piece = FindPiece();
    return piece ? ToScreen(piece->WorldPosition()) : Vec3(0);
}

Vec3 GetPlayerOverheadScreenPosition(const std::string& userId) {
    const Ref<Object> piece = FindPiece(userId);
    if (!piece) return Vec3(0);
    const auto player = piece->Get<PlayerPiece>();
    // A piece without PlayerPiece or without a selector falls back to its own position, so the
    // point is then not raised above it.
    const bool hasAvatar = player && player->cordeSelector();
    return ToScreen(hasAvatar ? player->cordeSelector()->overheadPosition() : piece->WorldPosition());
}

Rect GetPlayerScreenRect() {
    const Ref<Object> piece = FindPiece();
    return piece ? GetDrawnScreenRect(*piece) : Rect{};
}

Rect GetDrawnScreenRect(Object& object) {
    // Stays unset until the first picture, because joining with a rect at the origin would drag
    // that corner in: pictures from 100 to 120 across would give a box from 0 to 120.
    std::optional<Rect> box;
    for (const Ref<SpriteRenderer>& picture : object.GetAllInChildren<SpriteRenderer>()) {
        if (!picture->sprite) continue;
        // The picture's own scale is multiplied on the right, so it acts on the vertices before
        // the object's transform and does not stretch the object's offset.
        const Mat4 toWorld = glm::scale(picture->GetObject().LocalToWorld(), picture->scale);
        const Rect drawn = GetSpriteScreenRect(*picture->sprite, toWorld);
        box = box ? Enclosing(*box, drawn) : drawn;
    }
    return box.value_or(Rect{});
}

// Projects each vertex and keeps the extremes, so a rotated sprite gets the upright box around it:
// vertices shown at (10, 20) and (30, 5) give the corners (10, 5) and (30, 20).
Rect GetSpriteScreenRect(const Sprite& sprite, const Mat4& toWorld) {
    const auto& camera = GameCameraController::Instance();
    if (!camera) return {};
    std::optional<Rect> box;
    for (const Vertex& corner : sprite.Geometry().vertices) {
        const Vec4 world = toWorld * Vec4(corner.position, 1);
        const Vec2 shown = camera->GetWorld2Screen(world.x, world.y);
        const Rect point{shown.x, shown.y, 0, 0};
        box = box ? Enclosing(*box, point) : point;
    }
    return box.value_or(Rect{});
}

// A character is aimed at half its height above its position, other pieces at the position itself.
// The piece must not be null; ShowPiece checks that before it calls.
Vec3 GetPlayerLocalPos(const Ref<Object>& piece) {
    const auto character = piece->Get<CharacterPieceBase>();
    return piece->LocalPosition() + Vec3(0, character ? character->HalfHeight() : 0, 0);
}

Ref<Camera> GetUIEffectCamera() {
    return SceneNodeUtil::FindSceneNodeComponentWithTag<Camera>("Camera", "GameEffectCamera");
}

Ref<Camera> GetDiceCamera() {
    return SceneNodeUtil::FindSceneNodeComponentWithTag<Camera>("Camera", "Dice Camera");
}

} // namespace GameCameraControllerUtil
