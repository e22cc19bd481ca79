/*
 * Draws one decoration by adding its picture to the land's shared batch and arranging the balloon
 * and sub layer objects around it. Initialize chooses the picture and prepares both objects, then
 * InitializePosition places all of them from one point, the cell's centre plus an offset for size
 * and flip. Adding and removing leave the batch uncalculated, so the caller must run
 * CalculateBatch after either. The FieldMapController instance must exist by the time a panel is
 * initialized.
 */
#include "deco/field/GridPanelDeco.h"

#include "board/scene/map/FieldMapController.h"
#include "data/user/UserDecopartsData.h"
#include "deco/DecoInfo.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "foundation/batch/BatchMeshRendererDrawer.h"
#include "foundation/batch/BatchObject.h"

namespace {

constexpr const char* DecorationCollection = "Decoparts";
/// How far in front of or behind the picture each part is sorted, in world units of height.
constexpr float PictureSetBack = 0.5f;
constexpr float SubLayerSetBack = 0.4f;
constexpr float BalloonSetBack = 0.3f;
constexpr float BalloonHeight = 1;

// Id 120 with the ending "R" gives "DCP120R".
std::string PictureName(int masterId, std::string_view ending = {}) {
    return "DCP" + std::to_string(masterId) + std::string(ending);
}

// Null covers both a missing collection and a missing sprite.
AssetPtr<Sprite> FindDecorationSprite(const std::string& name) {
    const auto collection = FindAsset<SpriteCollection>(DecorationCollection);
    return collection ? collection->Find(name) : nullptr;
}

} // namespace

// For an inverted id 120, "DCP120R" is used as drawn when it exists, otherwise "DCP120" mirrored.
// Without "DCP120", a 2x3 decoration falls back to "DUMMY_2X3" and then "DUMMY_1X1". That last
// name is not checked here, so InitializePosition tests the sprite again.
GridPanelDeco::Picture GridPanelDeco::MainPicture(int masterId, int size_x, int size_y, bool invert) {
    if (FindDecorationSprite(PictureName(masterId))) {
        if (invert && FindDecorationSprite(PictureName(masterId, "R"))) return {PictureName(masterId, "R"), false};
        return {PictureName(masterId), invert};
    }
    const std::string dummy = "DUMMY_" + std::to_string(size_x) + "X" + std::to_string(size_y);
    return {FindDecorationSprite(dummy) ? dummy : "DUMMY_1X1", invert};
}

void GridPanelDeco::Initialize(const std::shared_ptr<UserDecopartsData>& record, MapDrawer& batchDrawer, int size_x,
                               int size_y, Ref<Object> balloon, Ref<SpriteRenderer> subSprite) {
    const UserDecopartsData& data = *record;
    m_MasterId = data.MasterId;
    m_UniqueId = data.UniqueId;
    const Vec2 offset = FieldMapController::CalcDecoOffset(size_x, size_y, data.Invert);
    m_Picture = MainPicture(m_MasterId, size_x, size_y, data.Invert);
    m_SubSprite = std::move(subSprite);
    // May destroy the sub layer and clear the handle, so it has to run before InitializePosition
    // tests it.
    if (m_SubSprite) ShowSubLayer(data.Invert);
    m_InfoBaroon = std::move(balloon);
    if (m_InfoBaroon) {
        if (const auto info = m_InfoBaroon->Get<DecoInfo>()) info->Initialize(record);
    }
    InitializePosition(data.Position.x, data.Position.y, batchDrawer, offset);
}

void GridPanelDeco::ShowSubLayer(bool invert) {
    const std::string sub = PictureName(m_MasterId, "S");
    const std::string mirrored = PictureName(m_MasterId, "SR");
    const auto collection = m_SubSprite->collection;
    if (!collection || !collection->Find(sub)) {
        // The parent goes as a whole, since it is the object that gets positioned and removed.
        m_SubSprite->GetObject().Parent()->Destroy();
        m_SubSprite = {};
        return;
    }
    const bool hasMirrored = invert && collection->Find(mirrored);
    m_SubSprite->SetSprite(hasMirrored ? mirrored : sub);
    // Mirrored by scale only when no mirrored sprite was found; doing both would turn the picture
    // back.
    m_SubSprite->scale = {invert && !hasMirrored ? -1 : 1, 1, 1};
    m_SubSprite->GetObject().SetLocalPosition(Vec3(0));
    const auto animator = m_SubSprite->GetObject().Get<Animator>();
    if (!animator) return;
    const std::string clip = PictureName(m_MasterId, invert ? "R_ANM" : "_ANM");
    // An inverted decoration without a state such as "DCP120R_ANM" plays "DCP120_ANM".
    animator->Play(animator->HasState(clip) ? clip : PictureName(m_MasterId, "_ANM"), 0, 0);
}

void GridPanelDeco::InitializePosition(int x, int y, MapDrawer& batchDrawer, Vec2 offset) {
    const Vec2 centre = FieldMapController::Instance()->GetWorldPosition(x, y);
    const Vec2 point = centre + offset;
    if (const auto sprite = FindDecorationSprite(m_Picture.name)) {
        const Vec3 position(point, MapPlane::DepthAt(point.y + PictureSetBack));
        m_BatchObject =
            std::make_shared<BatchManager::BatchObject>(sprite, position, Vec3(m_Picture.isMirrored ? -1 : 1, 1, 1));
        batchDrawer.AddBatch(m_BatchObject, false);
    }
    if (m_InfoBaroon) {
        m_InfoBaroon->SetLocalPosition({point.x, point.y + BalloonHeight, MapPlane::DepthAt(point.y + BalloonSetBack)});
    }
    if (m_SubSprite) {
        m_SubSprite->GetObject().Parent()->SetLocalPosition({point, MapPlane::DepthAt(point.y + SubLayerSetBack)});
    }
}

void GridPanelDeco::Remove(MapDrawer& batchDrawer) {
    batchDrawer.RemoveBatch(std::exchange(m_BatchObject, nullptr), false);
    if (m_InfoBaroon) {
        if (const auto info = m_InfoBaroon->Get<DecoInfo>()) info->Remove();
        m_InfoBaroon->Destroy();
    }
    if (m_SubSprite) m_SubSprite->GetObject().Parent()->Destroy();
    // With the handles cleared, a later Harvest does nothing and a second Remove destroys nothing
    // twice.
    m_InfoBaroon = {};
    m_SubSprite = {};
}

void GridPanelDeco::Harvest(bool cautionInfo, bool harvestSend, bool playSE) const {
    if (!m_InfoBaroon) return;
    if (const auto info = m_InfoBaroon->Get<DecoInfo>()) info->Harvest(cautionInfo, harvestSend, playSE);
}
