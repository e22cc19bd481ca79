/*
 * Feeds sprites to a batch drawer by hand or in bulk. Each frame the control sprite moves to the
 * ground point under the pointer, and a press hands a copy of its picture, position and scale to
 * the drawer before the next random picture is chosen. The overlay is drawn after that, and its
 * buttons can batch many lines, reload the scene or remove one sprite. m_BatchObjectList holds the
 * same shared objects as were given to the drawer, so that a removal can name the exact one.
 */
#include "debug/scenes/TouchFieldController.h"

#include "debug/gui/DebugGui.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Ray.h"
#include "engine/graphics/SpriteCollection.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/scene/Describe.h"
#include "engine/scene/World.h"
#include "engine/util/Strings.h"
#include "foundation/RandomValue.h"
#include "foundation/batch/BatchDrawerBase.h"

#include <fmt/format.h>

DESCRIBE(TouchFieldController, Component) {
    FIELD(m_Camera);
    FIELD(m_BatchDrawer);
    FIELD(m_SpriteCollections);
    FIELD(m_ControllObject);
    FIELD(m_Gui);
}

namespace {

constexpr float FirstX = 180;
constexpr float StepX = 5;
constexpr float FirstZ = 90;
constexpr float StepZ = 3;
constexpr int LinesBeforeRepeat = 100;

bool PrimaryWentDown() {
    const auto& touches = Service<Input>().Touches();
    return std::ranges::any_of(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

} // namespace

void TouchFieldController::SetControllObject() {
    if (m_SpriteCollections.empty() || !m_ControllObject) return;
    // Passing the size as the upper bound relies on Range excluding it. The same holds for the
    // sprite below and for the removal in DrawOverlay.
    const auto& collection =
        m_SpriteCollections[App::RandomValue::Range(0, static_cast<int>(m_SpriteCollections.size()))];
    // An empty pick keeps the picture that was shown before.
    if (!collection || collection->Sprites().empty()) return;
    const auto& sprites = collection->Sprites();
    m_ControllObject->sprite = sprites[App::RandomValue::Range(0, static_cast<int>(sprites.size()))];
}

Vec3 TouchFieldController::PointerOnGround() const {
    if (!m_Camera) return Vec3(0);
    const Ray ray = m_Camera->ScreenToRay(Service<Input>().PointerPosition());
    // A ray parallel to the ground has no hit, and the division below would fail.
    if (ray.direction.z == 0) return Vec3(0);
    // Solves origin.z + distance * direction.z = 0: from z = -10 with a direction of 0.5 the
    // distance is 20. A negative result lies behind the camera.
    const float distance = -ray.origin.z / ray.direction.z;
    if (distance < 0 || distance > m_Camera->farPlane) return Vec3(0);
    return ray.origin + ray.direction * distance;
}

void TouchFieldController::Update() {
    if (m_ControllObject) {
        m_ControllObject->GetObject().SetLocalPosition(PointerOnGround());
        if (PrimaryWentDown() && Service<Input>().PointerPosition().x > LeftMargin) {
            // The picture on show has to be batched before SetControllObject replaces it.
            AddBatch(m_ControllObject->GetObject(), true);
            SetControllObject();
        }
    }
    DrawOverlay();
}

void TouchFieldController::AddBatch(Object& sprite, bool refresh) {
    const auto renderer = sprite.Get<SpriteRenderer>();
    // Without a drawer nothing is listed either, so a filled m_BatchObjectList means that there
    // was a drawer. The removal in DrawOverlay depends on this.
    if (!renderer || !renderer->sprite || !m_BatchDrawer) return;
    ++count;
    Log(LogLevel::Info, "def.material : " + renderer->sprite->Name());
    auto batched =
        std::make_shared<BatchManager::BatchObject>(renderer->sprite, sprite.LocalPosition(), sprite.LocalScale());
    m_BatchDrawer->AddBatch(batched, refresh);
    m_BatchObjectList.push_back(std::move(batched));
}

void TouchFieldController::Batch(int lineCount) {
    Log(LogLevel::Info, "lineCount : " + std::to_string(lineCount));
    if (!m_ControllObject) return;
    Object& sprite = m_ControllObject->GetObject();
    for (int line = 0; line < lineCount; ++line) {
        for (int column = 0; column < SpritesPerLine; ++column) {
            const float z = FirstZ - StepZ * static_cast<float>(line % LinesBeforeRepeat);
            sprite.SetLocalPosition({FirstX - StepX * static_cast<float>(column), 0, z});
            // The drawer is told not to refresh for each sprite; one CalculateBatch after the
            // loops covers them all, which is 7000 sprites for 100 lines.
            AddBatch(sprite, false);
            SetControllObject();
        }
    }
    if (m_BatchDrawer) m_BatchDrawer->CalculateBatch();
}

void TouchFieldController::DrawOverlay() {
    if (!m_Gui) return;
    m_Gui->Begin();
    const float frameTime = Time::Delta();
    // A frame time of 0 shows a rate of 0 instead of dividing by it.
    const double rate = frameTime > 0 ? 1.0 / frameTime : 0;
    m_Gui->Label(fmt::format("{:.2f}rate : {}", rate, FrameRate));
    m_lineCount = m_Gui->TextField(m_lineCount, 60);
    if (m_Gui->Button("Batch", 60)) {
        // Text that is not a number does nothing.
        if (const auto lines = ParseInt(m_lineCount)) Batch(*lines);
    }
    if (m_Gui->Button("Clear", 60)) World::Current().LoadScene("Batch");
    // The list is tested first, so the button is absent while there is nothing to remove.
    if (!m_BatchObjectList.empty() && m_Gui->Button("Remove")) {
        const int chosen = App::RandomValue::Range(0, static_cast<int>(m_BatchObjectList.size()));
        // The drawer gets the object before the list drops its pointer to it.
        m_BatchDrawer->RemoveBatch(m_BatchObjectList[static_cast<size_t>(chosen)], true);
        m_BatchObjectList.erase(m_BatchObjectList.begin() + chosen);
    }
    m_Gui->End();
}
