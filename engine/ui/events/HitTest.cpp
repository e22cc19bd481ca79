#include "engine/ui/events/HitTest.h"

#include "engine/graphics/BoxCollider2D.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/graphics/Graphic.h"

DESCRIBE(engine::ColliderRaycaster, engine::Component) {
    FIELD(layers);
}

namespace engine {
namespace {

bool PassesFilters(const Object& object, Vec2 screenPoint) {
    return std::ranges::all_of(object.Components(), [screenPoint](const auto& component) {
        const auto* filter = dynamic_cast<const IHitFilter*>(component.get());
        return !filter || !component->IsEnabled() || filter->AcceptsHit(screenPoint);
    });
}

bool IsHit(Object& object, const Mat4& worldToScreen, Vec2 screenPoint) {
    const auto graphic = object.Get<Graphic>();
    if (!graphic || !graphic->hit || !graphic->IsEnabled()) return false;
    const auto local = Unproject(worldToScreen * object.LocalToWorld(), screenPoint);
    return local && graphic->GetRect().Contains(*local) && CanvasGroup::EffectOn(object).hit;
}

Object* HitBelow(Object& object, const Mat4& worldToScreen, Vec2 screenPoint) {
    if (!PassesFilters(object, screenPoint)) return nullptr;
    const auto& children = object.ChildList();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!IsPaintedWithParent(**child)) continue;
        if (const auto canvas = (*child)->Get<Canvas>(); canvas && !canvas->hit) continue;
        if (Object* found = HitBelow(**child, worldToScreen, screenPoint)) return found;
    }
    return IsHit(object, worldToScreen, screenPoint) ? &object : nullptr;
}

Ref<Object> HitColliders(Vec2 screenPoint) {
    auto cameras = Camera::All();
    std::ranges::reverse(cameras);
    for (Camera* camera : cameras) {
        const auto caster = camera->GetObject().Get<ColliderRaycaster>();
        if (!caster || !caster->IsEnabled()) continue;
        const auto hit =
            BoxCollider2D::Raycast(camera->ScreenToRay(screenPoint), camera->cullingMask & caster->layers.mask);
        if (hit) return hit->collider->GetObject();
    }
    return {};
}

} // namespace

Ref<Object> HitCanvases(Vec2 screenPoint) {
    for (Canvas* canvas : Canvas::FrontToBack()) {
        if (!canvas->hit) continue;
        if (Object* found = HitBelow(canvas->GetObject(), canvas->WorldToScreen(), screenPoint)) return found;
    }
    return {};
}

Ref<Object> HitTest(Vec2 screenPoint) {
    const Ref<Object> graphic = HitCanvases(screenPoint);
    return graphic ? graphic : HitColliders(screenPoint);
}

} // namespace engine
