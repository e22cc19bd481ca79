#include "foundation/effects/AnimatorUtil.h"

namespace AnimatorUtil {
namespace {

constexpr float EndTime = 0.98f;

} // namespace

int Layer::IndexIn(const Ref<Animator>& animator) const {
    return m_Name.empty() ? m_Index : GetAnimationLayerIndex(animator, m_Name);
}

int GetAnimationLayerIndex(const Ref<Animator>& animator, std::string_view layerName) {
    for (int index = animator ? animator->LayerCount() - 1 : 0; index > BaseLayerIndex; --index) {
        if (animator->LayerName(index) == layerName) return index;
    }
    return BaseLayerIndex;
}

bool IsAnimationInTransition(const Ref<Animator>& animator, int layerIndex) {
    return animator && animator->IsInTransition(layerIndex);
}

bool IsAnimationEnd(const Ref<Animator>& animator, int layerIndex) {
    return !animator || animator->NormalizedTime(layerIndex) > EndTime;
}

bool IsAnimationEnd(const Ref<Animator>& animator, std::string_view animName, Layer layer, bool notTransition) {
    if (!animator || !animator->HasState(animName, layer.IndexIn(animator))) return true;
    return GetAnimationNormalizedTime(animator, animName, layer, notTransition) > EndTime;
}

bool IsAnimationEnd(const Ref<Animator>& animator, std::string_view animName, bool notTransition) {
    return IsAnimationEnd(animator, animName, BaseLayerIndex, notTransition);
}

bool IsCurrentAnimation(const Ref<Animator>& animator, std::string_view animName, Layer layer, bool notTransition) {
    const AnimatorPlaying playing = GetAnimatorPlaying(animator, animName, layer);
    return notTransition ? playing == AnimatorPlaying::Current : playing != AnimatorPlaying::NotPlayed;
}

bool IsCurrentAnimation(const Ref<Animator>& animator, std::string_view animName, bool notTransition) {
    return IsCurrentAnimation(animator, animName, BaseLayerIndex, notTransition);
}

AnimatorPlaying GetAnimatorPlaying(const Ref<Animator>& animator, std::string_view animName, Layer layer) {
    if (!animator || animName.empty()) return AnimatorPlaying::NotPlayed;
    const int index = layer.IndexIn(animator);
    if (animator->StateName(index) == animName) {
        return animator->IsInTransition(index) ? AnimatorPlaying::Prev : AnimatorPlaying::Current;
    }
    return animator->NextStateName(index) == animName ? AnimatorPlaying::Next : AnimatorPlaying::NotPlayed;
}

float GetAnimationNormalizedTime(const Ref<Animator>& animator, std::string_view animName, Layer layer,
                                 bool notTransition) {
    const AnimatorPlaying playing = GetAnimatorPlaying(animator, animName, layer);
    const bool counts = playing == AnimatorPlaying::Current || (playing == AnimatorPlaying::Prev && !notTransition);
    return counts ? animator->NormalizedTime(layer.IndexIn(animator)) : -1;
}

float GetAnimationNormalizedTime(const Ref<Animator>& animator, std::string_view animName, bool notTransition) {
    return GetAnimationNormalizedTime(animator, animName, BaseLayerIndex, notTransition);
}

float GetAnimationLength(const Ref<Animator>& animator, std::string_view animName, int layerIndex) {
    const AnimatorPlaying playing = GetAnimatorPlaying(animator, animName, layerIndex);
    if (playing == AnimatorPlaying::NotPlayed) return 0;
    return playing == AnimatorPlaying::Next ? animator->NextStateLength(layerIndex) : animator->StateLength(layerIndex);
}

} // namespace AnimatorUtil
