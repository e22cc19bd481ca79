#pragma once

#include "engine/animation/Animator.h"
#include "foundation/Engine.h"

/// Questions about what an animator is playing. Its state counts as ended just before the end of its first play.
namespace AnimatorUtil {

constexpr std::string_view BaseLayerName = "Base Layer";
constexpr int BaseLayerIndex = 0;

/// Prev is the state that a transition is leaving, and Next the one that it is entering.
enum class AnimatorPlaying { NotPlayed, Prev, Next, Current };

/// A layer, given by its index or by its name.
class Layer {
public:
    Layer(int index = BaseLayerIndex) : m_Index(index) {}
    Layer(const char* name) : m_Name(name) {}
    Layer(std::string_view name) : m_Name(name) {}

    int IndexIn(const Ref<Animator>& animator) const;

private:
    int m_Index = BaseLayerIndex;
    std::string_view m_Name;
};

/// The base layer for an unknown name.
int GetAnimationLayerIndex(const Ref<Animator>& animator, std::string_view layerName);
bool IsAnimationInTransition(const Ref<Animator>& animator, int layerIndex = BaseLayerIndex);

// What can never play, for want of the animator or of the state, has ended: no wait for it hangs.
bool IsAnimationEnd(const Ref<Animator>& animator, int layerIndex = BaseLayerIndex);
bool IsAnimationEnd(const Ref<Animator>& animator, std::string_view animName, Layer layer, bool notTransition);
bool IsAnimationEnd(const Ref<Animator>& animator, std::string_view animName, bool notTransition = false);

bool IsCurrentAnimation(const Ref<Animator>& animator, std::string_view animName, Layer layer, bool notTransition);
bool IsCurrentAnimation(const Ref<Animator>& animator, std::string_view animName, bool notTransition = false);
AnimatorPlaying GetAnimatorPlaying(const Ref<Animator>& animator, std::string_view animName, Layer layer = {});

/// -1 unless that state is the current one.
float GetAnimationNormalizedTime(const Ref<Animator>& animator, std::string_view animName, Layer layer,
                                 bool notTransition);
float GetAnimationNormalizedTime(const Ref<Animator>& animator, std::string_view animName, bool notTransition = false);
/// In seconds; 0 unless that state is playing or being entered.
float GetAnimationLength(const Ref<Animator>& animator, std::string_view animName, int layerIndex = BaseLayerIndex);

} // namespace AnimatorUtil
