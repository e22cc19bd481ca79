#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class AnimatorMachine;
class ClipSet;

/// Plays the states of a clip set on its object and those below it, after the frame's routines. When its object is
/// switched off it forgets its states and parameters; disabling only the component pauses it.
class Animator : public Component {
public:
    AssetPtr<ClipSet> Clips() const { return m_Clips; }
    void SetClips(AssetPtr<ClipSet> clips);

    /// Switches to `state` now; the objects follow at the next Advance. Without a time, a state that is playing
    /// already goes on. An unknown state is only warned of.
    void Play(std::string_view state, int layer = 0, std::optional<float> normalizedTime = std::nullopt);
    /// Moves on by hand. Advance(0) shows the present state at once.
    void Advance(float seconds);

    void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    /// Stays set until a transition uses it up.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    int LayerCount() const;
    std::string LayerName(int layer) const;
    bool HasState(std::string_view state, int layer = 0) const;

    /// Empty when no state plays. During a transition this is still the state that is being left.
    std::string StateName(int layer = 0) const;
    /// Counts whole plays of the state, and runs on past 1. Without a state it is 1, so that no wait for the end hangs.
    float NormalizedTime(int layer = 0) const;
    /// In seconds.
    float StateLength(int layer = 0) const;
    bool IsInTransition(int layer = 0) const { return !NextStateName(layer).empty(); }
    /// The state that a transition is entering; empty and 0 without one.
    std::string NextStateName(int layer = 0) const;
    float NextStateLength(int layer = 0) const;

    float speed = 1;
    bool unscaledTime = false;
    /// These give the state's name, and are raised by Advance.
    Event<std::string> stateEntered;
    Event<std::string> stateExited;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    AnimatorMachine& Machine() const;

    AssetPtr<ClipSet> m_Clips;
    mutable std::shared_ptr<AnimatorMachine> m_Machine;
};

} // namespace engine
