#pragma once

// Components that stand beside an animator and pass on what its clips and states do.

#include "foundation/Engine.h"

/// Tells its owner where a clip wants an effect.
class EffectShotAnimationEvent : public Component {
public:
    void OnEffectShotAnimationEvent(const std::string& nodeName) const { onAnimationEvent(nodeName); }
    void OnDieEffectAnimationEvent(const std::string& nodeName) const { onDieAnimationEvent(nodeName); }

    Callback<void(std::string)> onAnimationEvent;
    Callback<void(std::string)> onDieAnimationEvent;
};

/// Hands a clip's event on to the handlers that the template names, which may be on other objects.
class AnimationEventReciver : public Component {
public:
    void EventAction() const { m_Event(); }

    Event<> m_Event;
};

/// Lets a clip pick a sprite from the collection of a sprite renderer.
class SpriteSetterAnimationEvent : public Component {
public:
    /// Takes "child/path:sprite".
    void SetSprite(const std::string& name) const;
    /// The same, or a sprite's name alone for its own object.
    void SetSpriteImage(const std::string& name) const;
};

/// Follows one state of the animator.
class AnimatorStateMachineBehaviour : public Component {
public:
    bool isPlaying() const { return m_isPlaying; }

    std::string state;
    Callback<void()> onStateExit;

protected:
    void OnCreated() override;
    void OnDisabled() override { m_isPlaying = false; }

private:
    void OnStateEnter(const std::string& entered);
    void OnStateExit(const std::string& left);

    bool m_isPlaying = false;
};
