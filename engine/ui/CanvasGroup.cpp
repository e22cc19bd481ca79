/*
 * Works out how groups fade and lock objects, by two routes: drawing folds a group into the paint
 * state on the way down the tree, while EffectOn walks up from one object and gathers the alpha
 * and both flags.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Object.h"

DESCRIBE(engine::CanvasGroup, engine::Component) {
    OPTIONAL_FIELD(alpha);
    OPTIONAL_FIELD(interactable);
    OPTIONAL_FIELD(hit);
    OPTIONAL_FIELD(ignoreParents);
}

namespace engine {

CanvasGroup::Effect CanvasGroup::EffectOn(const Object& object) {
    Effect effect;
    for (const Object* above = &object; above; above = above->ParentPointer()) {
        const auto group = above->Get<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        effect.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        effect.interactable &= group->interactable;
        effect.hit &= group->hit;
        // The group that ignores its parents still counts itself; the walk ends after it.
        if (group->ignoreParents) break;
    }
    return effect;
}

void CanvasGroup::ModifyPaint(PaintState& state) {
    state.opacity = (ignoreParents ? 1 : state.opacity) * std::clamp(alpha, 0.0f, 1.0f);
}

} // namespace engine
