/*
 * Replaces a cell's piece in a batch with a newly placed picture.
 */
#include "board/scene/map/MapStamp.h"

#include "board/scene/map/FieldMapController.h"
#include "engine/graphics/Sprite.h"
#include "foundation/batch/BatchMeshRendererDrawer.h"

MapPiece MapStamp::Draw(MapDrawer& drawer, App::Vector2i cell, const MapPiece& previous) const {
    // Comes before the lookup, so the old piece goes even when the new picture is missing.
    drawer.RemoveBatch(previous, false);
    const AssetPtr<Sprite> sprite = FindAsset<Sprite>(picture);
    if (!sprite) return nullptr;

    const Vec2 centre = FieldMapController::Instance()->GetWorldPosition(cell.x, cell.y);
    // The set-back changes only the depth: 0.5 adds 2.5 and leaves the picture where it is.
    const Vec3 position(centre, MapPlane::DepthAt(centre.y + setBack));
    const auto piece = std::make_shared<BatchManager::BatchObject>(sprite, position, Vec3(isMirrored ? -1 : 1, 1, 1));
    piece->Colors = tint;
    drawer.AddBatch(piece, false);
    return piece;
}
