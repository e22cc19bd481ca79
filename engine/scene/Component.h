#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <string_view>
#include <vector>

/// Put in a component's class when its DESCRIBE block lists private fields or handlers.
#define DESCRIBED                                                                                                      \
    template <class>                                                                                                   \
    friend struct engine::Description

namespace engine {

class Object;

template <class Class>
struct Description;

/// One piece of an object's look or behaviour. A hook that throws is logged as a fault, and the frame goes on.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& GetObject() const { return *m_Object; }

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on an active object, and not destroyed.
    bool IsActiveAndEnabled() const { return m_IsRunning; }

    /// Removes this component from its object at the end of the frame. It gets no more updates.
    void Destroy();
    bool IsBeingDestroyed() const;

    /// Runs `routine` to its first wait now, and from then on once a frame, until this component is destroyed or its
    /// object is switched off. Disabling only the component does not stop it. On an inactive object nothing runs.
    RoutineHandle StartRoutine(AnyRoutine routine);
    void StopAllRoutines();

    /// Its fields were filled from a template or an original, parents first. Runs in dormant templates too.
    virtual void OnBound() {}
    /// Once, when its object is first active: at once on adding it to an active one. The whole copy exists by then.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before its first update, after everything made with it has been created.
    virtual void OnStarted() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisabled() {}
    /// Only if OnCreated has run. Refs to what is destroyed with it still hold.
    virtual void OnDestroyed() {}
    virtual void OnPaused() {}
    virtual void OnResumed() {}
    virtual void OnQuitting() {}
    /// Its object, or one above it, was given another parent.
    virtual void OnParentChanged() {}
    /// Its object gained or lost a child, or the children changed places.
    virtual void OnChildrenChanged() {}
    /// An animation wrote the described field `name`.
    virtual void OnFieldAnimated(std::string_view /*name*/) {}

    template <class Class>
    static std::shared_ptr<Component> Make() {
        // The world calls only the per-frame hooks that a class overrides.
        using Hook = void (Component::*)();
        std::shared_ptr<Component> component(static_cast<Component*>(new Class()));
        component->m_HasUpdate = !requires { requires std::is_same_v<decltype(&Class::Update), Hook>; };
        component->m_HasLateUpdate = !requires { requires std::is_same_v<decltype(&Class::LateUpdate), Hook>; };
        return component;
    }

private:
    friend class Object;
    friend class Scheduler;
    friend class World;

    void RunHook(void (Component::*hook)());
    void FollowObjectState();
    void Retire();

    Ref<Object> m_Object;
    std::vector<RoutineHandle> m_Routines;
    bool m_IsEnabled = true;
    bool m_IsCreated = false;
    bool m_IsStarted = false;
    bool m_IsRunning = false;
    bool m_IsDoomed = false;
    bool m_IsRetired = false;
    bool m_IsScheduled = false;
    bool m_HasUpdate = false;
    bool m_HasLateUpdate = false;
};

} // namespace engine
