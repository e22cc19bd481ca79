#include "foundation/effects/EffectUtility.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/SceneNodeUtil.h"

namespace EffectUtility {
namespace {

constexpr std::string_view CanvasTag = "Canvas";
constexpr std::string_view CanvasName = "GameEffectCanvas";

template <class T>
std::vector<Ref<T>> AllIn(const Ref<Object>& effect) {
    return effect ? effect->GetAllInChildren<T>() : std::vector<Ref<T>>();
}

} // namespace

void StopEffect(const Ref<Object>& effect, bool withLoopOff) {
    StopParticleRecursive(effect, withLoopOff);
    for (const auto& animator : AllIn<Animator>(effect)) {
        animator->SetEnabled(false);
    }
}

void StopParticleRecursive(const Ref<Object>& effect, bool withLoopOff) {
    for (const auto& particles : AllIn<ParticleSystem>(effect)) {
        if (withLoopOff) particles->loop = false;
        particles->Stop();
    }
}

void SetLocalScale(const Ref<Object>& effect, Vec3 scale) {
    for (const auto& particles : AllIn<ParticleSystem>(effect)) {
        particles->GetObject().SetLocalScale(scale);
    }
}

void SetLayerToUIEffect(const Ref<Object>& effect) {
    if (const auto layer = LayerByName("UIEffect")) SceneNodeUtil::SetLayerRecursive(effect, *layer);
}

Ref<Object> GetGameEffectCanvasObject() {
    return SceneNodeUtil::FindSceneNodeWithTag(CanvasTag, CanvasName);
}

Ref<Object> GetGameEffectCanvasTransform() {
    return GetGameEffectCanvasObject();
}

Ref<Canvas> GetGameEffectCanvas() {
    return SceneNodeUtil::FindSceneNodeComponentWithTag<Canvas>(CanvasTag, CanvasName);
}

Ref<RectTransform> GetGameEffectCanvasRectTransform() {
    return SceneNodeUtil::FindSceneNodeComponentWithTag<RectTransform>(CanvasTag, CanvasName);
}

std::optional<Vec2> GetGameEffectCanvasRect() {
    const Ref<RectTransform> rect = GetGameEffectCanvasRectTransform();
    if (!rect) return std::nullopt;
    return rect->Extent();
}

} // namespace EffectUtility
