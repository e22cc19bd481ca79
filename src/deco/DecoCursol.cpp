/*
 * Shows a decoration preview on the field and colours it by what its footprint allows. Activeate
 * picks the pictures by name, rebuilds the collider and makes the markers; SetPosition, SetFlip
 * and BuiltMap then move, mirror and recolour what it made. worldPos stays at the anchor cell
 * while the object itself stands at the middle of the footprint, so the markers, its children, are
 * shifted back by the same offset. AttachSubPanel has to come before the Activeate that is to show
 * a sub layer.
 */
#include "deco/DecoCursol.h"

#include "board/scene/camera/GameCameraController.h"
#include "board/scene/map/FieldMapController.h"
#include "data/user/MyData.h"
#include "data/user/UserProfileData.h"
#include "engine/graphics/BoxCollider2D.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Describe.h"
#include "foundation/iPhoneScreen.h"

// m_SubSprite is not listed, since AttachSubPanel finds it at run time.
DESCRIBE(DecoCursol, Component) {
    FIELD(m_LayoutTemplate);
    FIELD(m_Sprite);
}

namespace {

constexpr const char* MarkerPicture = "Cursor_layout";
constexpr Color MarkerStart{1, 0, 0, 1};
/// The cursor floats above everything else on the field.
constexpr float CursorDepth = -100;

std::string PictureName(int id, std::string_view ending = {}) {
    return "DCP" + std::to_string(id) + std::string(ending);
}

} // namespace

void DecoCursol::OnStarted() {
    initialWorldPos = worldPos;
}

void DecoCursol::LateUpdate() {
    const auto& camera = GameCameraController::Instance();
    const auto& map = FieldMapController::Instance();
    if (!camera || !map) return;
    // worldPos is field-local, so the position of the map is added before the camera projects it.
    const Vec3 world = worldPos + map->GetObject().WorldPosition();
    screenPos = Vec3(camera->GetWorld2Screen(world.x, world.y), 1);
}

bool DecoCursol::Activeate(int id, int uqId, int width, int height) {
    const auto collection = m_Sprite->collection;
    // Without a collection no name is found, and the cursor ends up with DUMMY_1X1.
    const auto has = [&collection](const std::string& name) { return collection && collection->Find(name); };
    if (has(PictureName(id))) {
        // For id 12 the names are DCP12, DCP12R mirrored, DCP12S for the sub layer and DCP12SR for
        // that one mirrored. A missing mirrored picture repeats the normal name, which ShowPicture
        // takes as the sign to mirror by scale.
        m_SpriteNormalId = PictureName(id);
        m_SpriteFlipId = has(PictureName(id, "R")) ? PictureName(id, "R") : m_SpriteNormalId;
        const bool hasSub = has(PictureName(id, "S"));
        m_SubSpriteNormalId = hasSub ? PictureName(id, "S") : "";
        m_SubSpriteFlipId = hasSub ? (has(PictureName(id, "SR")) ? PictureName(id, "SR") : m_SubSpriteNormalId) : "";
    } else {
        const std::string dummy = "DUMMY_" + std::to_string(width) + "X" + std::to_string(height);
        m_SpriteNormalId = has(dummy) ? dummy : "DUMMY_1X1";
        m_SpriteFlipId = m_SpriteNormalId;
        m_SubSpriteNormalId.clear();
        m_SubSpriteFlipId.clear();
    }
    m_Sprite->SetSprite(m_SpriteNormalId);
    if (m_SubSprite) {
        if (IsExistSubParts()) m_SubSprite->SetSprite(m_SubSpriteNormalId);
        // The parent is switched, so a sub layer hidden for one decoration comes back for the next
        // that has one.
        m_SubSprite->GetObject().Parent()->SetActive(IsExistSubParts());
    }

    // The collider is replaced on each call, so that it takes its size from the new picture.
    if (const auto collider = GetObject().Get<BoxCollider2D>()) collider->Destroy();
    const auto collider = GetObject().Add<BoxCollider2D>();
    if (m_Sprite->sprite) collider->size = m_Sprite->sprite->WorldSize();

    decoId = id;
    uniqueId = uqId;
    // size and m_Flip must be set before Place and LayOutMarkers, because both read them through
    // FootprintOffset.
    size = {width, height};
    m_Flip = false;
    m_Sprite->scale = Vec3(1);
    Place();
    // LayOutMarkers makes markers only when the list is empty; old ones would leave the wrong
    // number for another size.
    DestroyMarkers();
    LayOutMarkers(width, height);
    GetObject().SetActive(true);
    return true;
}

// The ids, the names and the position stay; the collider and the markers are made anew by the next
// Activeate.
void DecoCursol::Deactivate() {
    if (const auto collider = GetObject().Get<BoxCollider2D>()) collider->Destroy();
    DestroyMarkers();
    GetObject().SetActive(false);
}

void DecoCursol::DestroyMarkers() {
    for (const Ref<Object>& marker : m_Layout) {
        if (marker) marker->Destroy();
    }
    m_Layout.clear();
}

void DecoCursol::SetPosition(Vec3 position, App::Vector2i cell, bool append) {
    worldPos = position;
    if (append) initialWorldPos = position;
    Place();
    // Called at once so that screenPos, and with it IsInScreen, fits the new place without waiting
    // for the end of the frame.
    LateUpdate();
    gridPos = cell;
}

Vec2 DecoCursol::FootprintOffset() const {
    // Takes the unmirrored size together with the flip, so size must not be swapped beforehand.
    return FieldMapController::CalcDecoOffset(size.x, size.y, m_Flip);
}

void DecoCursol::Place() {
    const Vec2 offset = FootprintOffset();
    GetObject().SetLocalPosition({worldPos.x + offset.x, worldPos.y + offset.y, CursorDepth});
}

void DecoCursol::LayOutMarkers(int columns, int rows) {
    const Vec2 offset = FootprintOffset();
    // Read once before the loops, because the list fills inside them; testing it there would stop
    // after the first marker.
    const bool isFresh = m_Layout.empty();
    int index = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (isFresh) {
                const Ref<Object> marker = Instantiate(m_LayoutTemplate, &GetObject());
                marker->SetLayer(GetObject().Layer());
                if (const auto sprite = marker->GetInChildren<SpriteRenderer>()) {
                    sprite->SetSprite(MarkerPicture);
                    sprite->color = MarkerStart;
                }
                m_Layout.push_back(marker);
            }
            // Reused markers may be fewer than the cells asked for.
            if (index >= std::ssize(m_Layout)) return;
            // Taking off the offset cancels the shift made by Place, so the marker for row 0,
            // column 0 lies on the anchor cell. Columns run towards negative x.
            const Vec2 cell = MapPlane::Offset({-column, row}) - offset;
            m_Layout[static_cast<size_t>(index++)]->SetLocalPosition({cell, 0});
        }
    }
}

void DecoCursol::SetFlip(bool flip) {
    // Before the first Activeate there is no picture name, and the call leaves m_Flip as it was.
    if (!m_Sprite || m_SpriteNormalId.empty()) return;
    m_Flip = flip;
    // A 2 by 3 footprint becomes 3 by 2. The number of cells stays 6, so the markers are moved,
    // not rebuilt.
    const int columns = flip ? size.y : size.x;
    const int rows = flip ? size.x : size.y;
    Place();
    ShowPicture(flip);
    LayOutMarkers(columns, rows);
}

void DecoCursol::ShowPicture(bool mirrored) {
    const bool hasSub = m_SubSprite && IsExistSubParts();
    // The main picture decides for both layers: if it is mirrored by scale, so is the sub layer,
    // even if that has a mirrored picture of its own.
    if (m_SpriteNormalId == m_SpriteFlipId) {
        m_Sprite->scale = {mirrored ? -1 : 1, 1, 1};
        if (hasSub) m_SubSprite->scale = {mirrored ? -1 : 1, 1, 1};
        return;
    }
    m_Sprite->SetSprite(mirrored ? m_SpriteFlipId : m_SpriteNormalId);
    if (hasSub) m_SubSprite->SetSprite(mirrored ? m_SubSpriteFlipId : m_SubSpriteNormalId);
}

void DecoCursol::BuiltMap(std::vector<int> occupancy) {
    isBuiltMap = std::move(occupancy);
    // -1 and 1 both block the place, and an empty list counts as free. isBuilt speaks of the cells
    // alone and can be true while the land costs too much.
    isBuilt = std::ranges::all_of(isBuiltMap, [](int cell) { return cell == 0; });
    const bool isUnaffordable = MyProfile().m_Apple < builtCost;
    // Lack of apples outranks a taken cell. With 50 apples a cost of 80 gives the unaffordable
    // colours whatever the cells are; a cost of exactly 50 leaves the choice to the cells.
    const Color marker = isUnaffordable ? MarkerUnaffordable : isBuilt ? MarkerFree : MarkerTaken;
    const Color picture = isUnaffordable ? SpriteUnaffordable : isBuilt ? SpriteFree : SpriteTaken;
    // All markers take the one colour of the whole footprint. The shorter of the two lists sets
    // the end.
    for (size_t index = 0; index < isBuiltMap.size() && index < m_Layout.size(); ++index) {
        m_Layout[index]->SetActive(true);
        if (const auto sprite = m_Layout[index]->GetInChildren<SpriteRenderer>()) sprite->color = marker;
    }
    SetColor(picture);
}

void DecoCursol::SetColor(Color color) {
    m_Sprite->color = color;
    if (m_SubSprite) m_SubSprite->color = color;
}

void DecoCursol::AttachSubPanel(Ref<Object> subObject, AssetPtr<SpriteCollection> collection) {
    subObject->SetParent(&GetObject());
    subObject->SetLayer(GetObject().Layer());
    subObject->SetTag(GetObject().Tag());
    m_SubSprite = subObject->GetInChildren<SpriteRenderer>();
    if (m_SubSprite) m_SubSprite->collection = std::move(collection);
}

bool DecoCursol::IsActive() const {
    return GetObject().IsActive();
}

bool DecoCursol::IsInScreen() const {
    // The far edges are outside: on a screen 640 wide, x = 639 is in and 640 is not.
    return IsActive() && screenPos.x >= 0 && screenPos.x < iPhoneScreen::CurrentScreenSizeX() && screenPos.y >= 0 &&
           screenPos.y < static_cast<float>(iPhoneScreen::CurrentScreenSizeY());
}
