#include "engine/ui/Canvas.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Describe.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

DESCRIBE(engine::Canvas, engine::Drawable) {
    OPTIONAL_FIELD(mode);
    OPTIONAL_FIELD(camera);
    OPTIONAL_FIELD(distance);
    OPTIONAL_FIELD(overrideSorting);
    OPTIONAL_FIELD(hit);
}

namespace engine {
namespace {

/// Rises in the order in which canvases are drawn.
auto DrawingRank(const Canvas& canvas) {
    const Camera* camera = canvas.ViewCamera();
    const Vec3 position = canvas.GetObject().WorldPosition();
    const float distance = camera ? camera->WorldToScreen(position).z : position.z;
    return std::tuple(camera == nullptr, camera ? camera->depth : 0, SortingRank(canvas.sortingLayer),
                      canvas.sortingOrder, -distance);
}

/// The camera that shows an outermost canvas and all that it holds. Null for an overlay.
Camera* CameraShowing(const Canvas& root) {
    if (root.mode == CanvasMode::Overlay) return nullptr;
    if (root.camera || root.mode == CanvasMode::Camera) return root.camera.Get();

    Camera* found = nullptr;
    for (Camera* candidate : Camera::All()) {
        const bool isBetter = !found || (found->targetTexture && !candidate->targetTexture);
        if (isBetter && candidate->Sees(root.GetObject().Layer())) found = candidate;
    }
    return found;
}

/// From the world to the pixels of a camera's view, or no change without a camera.
Mat4 ScreenMatrixOf(const Camera* viewer) {
    if (!viewer) return Mat4(1);
    const Vec3 half(viewer->PixelSize() / 2.0f, 1);
    const Mat4 viewport = glm::scale(glm::translate(Mat4(1), Vec3(half.x, half.y, 0)), half);
    return viewport * viewer->Projection() * viewer->View();
}

} // namespace

std::vector<Canvas*> Canvas::FrontToBack() {
    std::vector<Canvas*> canvases = UiSystem::Get().canvases;
    std::erase_if(canvases, [](Canvas* canvas) { return !canvas->IsSortedAlone(); });
    std::ranges::stable_sort(canvases, {}, [](Canvas* canvas) { return DrawingRank(*canvas); });
    std::ranges::reverse(canvases);
    return canvases;
}

Canvas* Canvas::RootOf(const Object& object) {
    Canvas* outer = object.ParentPointer() ? RootOf(*object.ParentPointer()) : nullptr;
    return outer ? outer : object.Get<Canvas>().Get();
}

void Canvas::FitToView() {
    if (mode == CanvasMode::World || &Root() != this) return;
    Object& object = GetObject();
    RectTransform& rect = RectTransform::Of(object);
    const Vec2 extent = ViewSize() / ScaleFactor();
    rect.SetWidth(extent.x);
    rect.SetHeight(extent.y);

    Vec3 centre(ViewSize() / 2.0f, 0);
    float scale = ScaleFactor();
    if (const Camera* viewer = ViewCamera()) {
        centre = viewer->ScreenToWorldPoint({centre.x, centre.y, distance});
        scale = 2 * viewer->HalfHeightAt(distance) / extent.y;
        object.SetWorldRotation(viewer->GetObject().WorldRotation());
    }
    object.SetWorldPosition(centre);
    object.SetLocalScale(scale / (object.Parent() ? object.Parent()->WorldScale() : Vec3(1)));
}

float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    const auto scaler = root.GetObject().Get<CanvasScaler>();
    return scaler && root.mode != CanvasMode::World ? scaler->FactorFor(ViewSize()) : 1;
}

Camera* Canvas::ViewCamera() const {
    return CameraShowing(Root());
}

Mat4 Canvas::WorldToScreen() const {
    return ScreenMatrixOf(ViewCamera());
}

// The outermost canvas is its own root: it is not looked for a second time, which costs a walk over the objects above
// it for every point that a mark or a balloon places on the screen.
std::optional<Mat4> Canvas::WorldToScreenAt(const Object& object) {
    const Canvas* root = RootOf(object);
    if (!root) return std::nullopt;
    return ScreenMatrixOf(CameraShowing(*root));
}

bool Canvas::IsSortedAlone() const {
    return overrideSorting || &Root() == this;
}

void Canvas::Draw(DrawList& list) {
    // A camera may have moved since the layout, or draw on request in the middle of a frame.
    RootOf(GetObject())->FitToView();
    PaintCanvas(*this, list);
}

bool Canvas::IsSeenBy(const Camera& viewer) const {
    if (!IsSortedAlone()) return false;
    const Canvas& root = Root();
    return root.mode == CanvasMode::World ? viewer.Sees(root.GetObject().Layer()) : ViewCamera() == &viewer;
}

bool Canvas::IsOverlay() const {
    return IsSortedAlone() && Root().mode != CanvasMode::World && !ViewCamera();
}

void Canvas::OnEnabled() {
    Drawable::OnEnabled();
    UiSystem::Get().canvases.push_back(this);
    FitToView();
}

void Canvas::OnDisabled() {
    std::erase(UiSystem::Get().canvases, this);
    Drawable::OnDisabled();
}

const Canvas& Canvas::Root() const {
    return *RootOf(GetObject());
}

Vec2 Canvas::ViewSize() const {
    const Camera* viewer = ViewCamera();
    return glm::max(viewer ? viewer->PixelSize() : Service<Screen>().Size(), Vec2(1));
}

} // namespace engine
