/*
 * Creates, switches and destroys the nodes of the scene tree along with their components. A change
 * of activity runs down the tree first and collects the affected components, which are then told
 * to follow. Destroy only queues an object in the World, while DestroyNow retires the components,
 * cuts the tree loose and ends the life of everything in it. What is removed goes to the World's
 * m_Remains, which keeps its memory valid for callers still on the stack.
 */
#include "engine/scene/Object.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    const auto object = CreateDormant(std::move(name));
    if (parent) object->m_Layer = parent->m_Layer;
    // Must precede RefreshActivity, which derives the new state from the parent.
    object->PlaceUnder(parent.Get(), object);
    object->RefreshActivity();
    if (parent) parent->NotifyComponents(&Component::OnChildrenChanged);
    return object.get();
}

std::shared_ptr<Object> Object::CreateDormant(std::string name) {
    return std::make_shared<Object>(std::move(name));
}

void Object::SetActive(bool active) {
    if (std::exchange(m_IsActiveSelf, active) != active) RefreshActivity();
}

void Object::Destroy() {
    if (std::exchange(m_IsDoomed, true)) return;
    World::Current().m_DoomedObjects.emplace_back(this);
}

void Object::DestroyNow() {
    // Set before any hook runs, so a hook that destroys this object again returns here.
    if (std::exchange(m_IsRetired, true)) return;
    m_IsDoomed = true;
    const auto self = shared_from_this();
    // Retires the components while the tree still hangs under its parent, so their hooks can look
    // upwards.
    RetireComponents();

    // Saved before Detach. As a Ref it also shows, further down, whether the parent is still
    // alive.
    const Ref<Object> parent = m_Parent;
    World::Current().m_Remains.push_back(Detach());
    ForEachInTree(Search::IncludeInactive, [](Object& object) {
        for (const auto& component : object.m_Components) {
            component->StopAllRoutines();
            component->EndLife();
        }
        object.m_IsActive = false;
        // Descendants are marked too, so a later DestroyNow on one of them does nothing.
        object.m_IsRetired = true;
        object.EndLife();
    });
    if (parent) parent->NotifyComponents(&Component::OnChildrenChanged);
}

bool Object::IsBeingDestroyed() const {
    // Only the object passed to Destroy carries the flag, so descendants find out by asking
    // upwards.
    return m_IsDoomed || (m_Parent && m_Parent->IsBeingDestroyed());
}

void Object::KeepAcrossScenes() {
    Root()->m_IsKept = true;
}

Ref<Component> Object::Add(std::string_view typeName) {
    const ComponentType* type = ComponentType::Find(typeName);
    return type && type->CanCreate() ? Attach(type->Create()) : nullptr;
}

Ref<Component> Object::Attach(std::shared_ptr<Component> component) {
    component->m_Object = this;
    m_Components.push_back(component);
    component->FollowObjectState();
    return component.get();
}

void Object::RetireComponents() {
    // The list is a snapshot of Refs; retiring one component may end another, hence the test.
    for (const auto& component : GetAllInChildren<Component>(Search::IncludeInactive)) {
        if (component) component->Retire();
    }
}

void Object::RemoveNow(Component& component) {
    // Keeps the component alive after it is erased from the list that owned it.
    const auto owned = std::static_pointer_cast<Component>(component.shared_from_this());
    component.Retire();
    component.EndLife();
    std::erase(m_Components, owned);
    World::Current().m_Remains.push_back(owned);
}

void Object::NotifyComponents(void (Component::*hook)()) {
    // Walks a copy, because a hook may add or remove components. One retired by an earlier hook is
    // skipped.
    for (const auto& component : std::vector(m_Components)) {
        if (!component->m_IsRetired) component->RunHook(hook);
    }
}

// Every flag is set before any hook runs, so that a hook sees the whole tree in its new state.
void Object::RefreshActivity() {
    std::vector<Ref<Component>> affected;
    SpreadActivity(m_Parent ? m_Parent->m_IsActive : m_IsSceneRoot, affected);
    LetFollow(affected);
}

void Object::LetFollow(const std::vector<Ref<Component>>& affected) {
    for (const auto& component : affected) {
        if (component) component->FollowObjectState();
    }
}

void Object::SpreadActivity(bool isParentActive, std::vector<Ref<Component>>& affected) {
    const bool active = isParentActive && m_IsActiveSelf;
    // No change here means none below, so the branch is left alone. A child that is itself
    // switched off stays inactive when its parent comes on: true && false equals its old false.
    if (std::exchange(m_IsActive, active) == active) return;
    for (const auto& component : m_Components) {
        affected.emplace_back(component.get());
    }
    for (const auto& child : m_Children) {
        child->SpreadActivity(active, affected);
    }
}

} // namespace engine
