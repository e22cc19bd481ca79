/*
 * Keeps a list of balloons and moves each through ADD, USED and SUB, so that requests made at any
 * time reach the mesh together in Update. While an entry is USED, the batch draws the balloon and
 * its own object is off; when it leaves, the object is switched on again. Touches are therefore
 * tested against the rectangles stored in the list.
 */
#include "deco/harvest/DecoBatchRender.h"

#include "board/scene/camera/GameCameraController.h"
#include "board/scene/map/FieldMapController.h"
#include "deco/DecoInfo.h"
#include "engine/graphics/BoxCollider2D.h"
#include "engine/scene/Describe.h"
#include "foundation/batch/BatchObject.h"
#include "foundation/iPhoneScreen.h"

DESCRIBE(DecoBatchRender, BatchManager::BatchMeshRendererDrawer) {}

// The pointer is into the vector, so it holds only until the list grows or shrinks.
DecoBatchRender::ControlParameter* DecoBatchRender::Find(const DecoInfo* info) {
    const auto found =
        std::ranges::find_if(m_RequestList, [info](const auto& entry) { return entry.IsEqualInfo(info); });
    return found == m_RequestList.end() ? nullptr : &*found;
}

bool DecoBatchRender::IsShown() const {
    return GetObject().IsActive();
}

void DecoBatchRender::AddBatchObject(DecoInfo* info) {
    if (!info) return;
    if (ControlParameter* entry = Find(info)) {
        // Its pieces are still in the mesh, so cancelling the pending removal is enough. An entry
        // in ADD or USED is left alone, which keeps a balloon from being listed twice.
        if (entry->IsState(State::SUB)) entry->Status = State::USED;
        return;
    }
    ControlParameter entry;
    entry.AccessInfo = info;
    entry.BalloonObject = info->CreateBalloonObject();
    entry.IconObject = info->CreateIconObject();
    entry.Status = State::ADD;
    entry.CenterPoint = info->GetObject().LocalPosition();
    if (const auto collider = info->GetObject().Get<BoxCollider2D>()) {
        entry.CenterPoint += Vec3(collider->offset, 0);
        // A collider of 2 by 1 gives 1 and 0.5, to be compared with the distance from the centre
        // on each axis.
        entry.RectSize = collider->size / 2.0f;
    }
    m_RequestList.push_back(std::move(entry));
}

// An entry still in ADD has nothing in the mesh and its object is still on, so it can go at once.
// A USED one is only marked, and Update takes its pieces out.
void DecoBatchRender::SubBatchObject(DecoInfo* info) {
    ControlParameter* entry = info ? Find(info) : nullptr;
    if (!entry) return;
    if (entry->IsState(State::ADD)) {
        RemoveRequestList(*entry);
    } else if (entry->IsState(State::USED)) {
        entry->Status = State::SUB;
    }
}

void DecoBatchRender::RemoveBatchObject(DecoInfo* info) {
    SubBatchObject(info);
}

// Matches by address, so PARAM must be an element of the list and must not be used after the call.
void DecoBatchRender::RemoveRequestList(const ControlParameter& param) {
    std::erase_if(m_RequestList, [&param](const ControlParameter& entry) { return &entry == &param; });
}

// Finished balloons are marked first, then SUB entries are taken out, then ADD entries put in. A
// balloon marked here thus leaves in the same pass, while a new one is first checked in the next.
void DecoBatchRender::Update() {
    if (m_RequestList.empty()) return;
    for (ControlParameter& entry : m_RequestList) {
        if (entry.IsState(State::USED) && entry.AccessInfo && entry.AccessInfo->UpdateCheck())
            entry.Status = State::SUB;
    }
    bool isChanged = false;
    std::erase_if(m_RequestList, [this, &isChanged](ControlParameter& entry) {
        if (!entry.IsState(State::SUB)) return false;
        RemoveBatch(entry.BalloonObject, false);
        RemoveBatch(entry.IconObject, false);
        if (entry.AccessInfo) entry.AccessInfo->GetObject().SetActive(true);
        isChanged = true;
        return true;
    });
    for (ControlParameter& entry : m_RequestList) {
        if (!entry.IsState(State::ADD)) continue;
        if (entry.BalloonObject) AddBatch(entry.BalloonObject, false);
        if (entry.IconObject) AddBatch(entry.IconObject, false);
        if (entry.AccessInfo) entry.AccessInfo->GetObject().SetActive(false);
        entry.Status = State::USED;
        isChanged = true;
    }
    // One rebuild covers all changes of the pass, and a pass without changes costs none.
    if (isChanged) CalculateBatch();
}

bool DecoBatchRender::CheckHitBatchObject(Vec3 screenPos) {
    if (!IsShown()) return false;
    const auto& camera = GameCameraController::Instance();
    const auto& map = FieldMapController::Instance();
    if (!camera || !map) return false;
    // Measured from the screen's middle: on a screen 750 wide, a touch at x 500 becomes 125.
    // Subtracting the field's position afterwards brings the point into the space of CenterPoint.
    const Vec2 fromCentre(screenPos.x - iPhoneScreen::CurrentScreenSizeX() * 0.5f,
                          screenPos.y - static_cast<float>(iPhoneScreen::CurrentScreenSizeY()) * 0.5f);
    const Vec3 point = Vec3(camera->GetScreen2World(fromCentre.x, fromCentre.y), 0) - map->GetObject().WorldPosition();

    const ControlParameter* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const ControlParameter& entry : m_RequestList) {
        if (!entry.IsState(State::USED) || !entry.AccessInfo) continue;
        const Vec3 centre = entry.CenterPoint;
        const bool isInside =
            std::abs(point.x - centre.x) <= entry.RectSize.x && std::abs(point.y - centre.y) <= entry.RectSize.y;
        if (!isInside) continue;
        const float distance = glm::distance(centre, point);
        // On equal distances the earlier entry wins.
        if (distance >= nearestDistance) continue;
        nearest = &entry;
        nearestDistance = distance;
    }
    if (!nearest) return false;
    // Copied out of the list first, because a harvest may lead back into it and leave NEAREST
    // dangling.
    const Ref<DecoInfo> balloon = nearest->AccessInfo;
    balloon->Harvest(true, true, true);
    return true;
}

void DecoBatchRender::AllResetBatchObject() {
    if (!IsShown()) return;
    // Collected before anything is called, so the loop over the list cannot be upset by calls that
    // change its entries.
    std::vector<Ref<DecoInfo>> used;
    for (const ControlParameter& entry : m_RequestList) {
        if (entry.IsState(State::USED) && entry.AccessInfo) used.push_back(entry.AccessInfo);
    }
    for (const Ref<DecoInfo>& balloon : used) {
        balloon->SetBatchObjectActive(false);
        balloon->GetObject().SetActive(true);
    }
}
