/*
 * Walks the object tree below a canvas and draws it depth first, so that an object comes before
 * its children and an earlier sibling before a later one. Each object gets its own copy of the
 * paint state, which its modifiers alter before its components are drawn and which then passes to
 * the children. A canvas that sorts alone is left out of its parent's walk and gets one of its own
 * through PaintCanvas.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {
namespace {

void PaintComponents(Object& object, const PaintState& state) {
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(&*component)) {
            graphic->Draw(state);
        } else if (auto* drawable = dynamic_cast<Drawable*>(&*component); drawable && !drawable->IsGroup()) {
            // Such a drawable is given the list but no paint state, so the opacity travels in the
            // list and goes back to 1 afterwards.
            state.list.opacity = state.opacity;
            drawable->Draw(state.list);
            state.list.opacity = 1;
        }
    }
}

void PaintObject(Object& object, PaintState state) {
    // The copy may still carry the parent's flag; without this reset, each object below a clipping
    // one would push its own rectangle too.
    state.clips = false;
    for (const auto& component : object.Components()) {
        auto* modifier = dynamic_cast<IPaintModifier*>(&*component);
        if (modifier && component->IsEnabled()) modifier->ModifyPaint(state);
    }
    if (state.clips) {
        const RectTransform& rect = RectTransform::Of(object);
        state.list.PushClip(rect.LowerLeft(), rect.UpperRight(), state.toWorld);
    }
    // Children are visited even at zero opacity, because a group below that ignores its parents
    // can bring it back.
    if (state.opacity > 0) PaintComponents(object, state);
    for (const auto& child : object.ChildList()) {
        if (!IsPaintedWithParent(*child)) continue;
        PaintState below = state;
        below.toWorld = state.toWorld * child->LocalMatrix();
        PaintObject(*child, below);
    }
    if (state.clips) state.list.PopClip();
}

} // namespace

bool IsPaintedWithParent(const Object& object) {
    if (!object.IsActiveSelf()) return false;
    const auto canvas = object.Get<Canvas>();
    return !canvas || (canvas->IsEnabled() && !canvas->overrideSorting);
}

void PaintCanvas(Canvas& canvas, DrawList& list) {
    Object& object = canvas.GetObject();
    // The walk begins at the canvas, so the groups above it are counted here. Starting from the
    // parent keeps a group on the canvas itself, which PaintObject applies, from counting twice.
    PaintObject(object, {.list = list,
                         .worldToScreen = canvas.WorldToScreen(),
                         .canvasScale = canvas.ScaleFactor(),
                         .toWorld = object.LocalToWorld(),
                         .opacity = object.Parent() ? CanvasGroup::EffectOn(*object.Parent()).alpha : 1});
}

} // namespace engine
