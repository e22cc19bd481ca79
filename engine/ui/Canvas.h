#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/Drawable.h"

#include <optional>

namespace engine {

/// Overlay lies over all cameras, Camera fills the view of one, and World stands in the scene like any object.
enum class CanvasMode { Overlay, Camera, World };

/// Draws the graphics, sprites and particles below its object, parents before children and siblings in order.
/// A canvas inside another takes the outermost one's mode and camera.
class Canvas : public Drawable {
public:
    /// The enabled canvases that have a place of their own in the drawing order, front first.
    static std::vector<Canvas*> FrontToBack();
    /// The outermost canvas on or above an object, or null.
    static Canvas* RootOf(const Object& object);

    /// Gives an outermost screen canvas the size and the place of the view. It is done every frame.
    void FitToView();
    /// Screen pixels to one canvas unit.
    float ScaleFactor() const;
    /// The camera that shows this canvas. Null for an overlay.
    Camera* ViewCamera() const;
    /// From the world to screen pixels, to be divided by w.
    Mat4 WorldToScreen() const;
    /// The WorldToScreen of the outermost canvas on or above an object, or none outside canvases.
    static std::optional<Mat4> WorldToScreenAt(const Object& object);
    bool IsSortedAlone() const;

    void Draw(DrawList& list) override;
    bool IsSeenBy(const Camera& viewer) const override;
    bool IsOverlay() const override;
    bool IsGroup() const override { return true; }

    CanvasMode mode = CanvasMode::Overlay;
    /// Without one, the mode Camera is an overlay, and World is seen by every camera that sees its layer.
    Ref<Camera> camera;
    /// How far in front of its camera it stands in the mode Camera.
    float distance = 100;
    /// Lets a canvas inside another leave that one's order and clipping for its own sorting layer and order.
    bool overrideSorting = false;
    /// Whether touches can hit what it draws.
    bool hit = true;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    const Canvas& Root() const;
    Vec2 ViewSize() const;
};

} // namespace engine
