#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Whether a search also looks at objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// Whether an object that changes its parent keeps its local transform or its place in the world.
enum class Keep { Local, World };

/// A node of the scene tree. It has a transform, and owns its children and its components.
class Object final : public Tracked {
public:
    /// A new active object under `parent`, or at the top of the scene.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});

    /// The top of a tree that is outside the scene and never runs; the caller owns it. Templates are such trees.
    static std::shared_ptr<Object> CreateDormant(std::string name);

    explicit Object(std::string name) : m_Name(std::move(name)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    /// The names from the top of the tree down to this object, joined by "/".
    std::string Path() const;

    /// Switched on, as is everything above it.
    bool IsActive() const { return m_IsActive; }
    bool IsActiveSelf() const { return m_IsActiveSelf; }
    void SetActive(bool active);

    /// Destroys it, and all below it, at the end of the frame.
    void Destroy();
    /// The same at once. Its memory still lasts to the end of the frame.
    void DestroyNow();
    bool IsBeingDestroyed() const;
    /// Lets the tree that it is in outlive scene switches.
    void KeepAcrossScenes();

    // The tree

    Ref<Object> Parent() const { return m_Parent; }
    /// The parent without the cost of a Ref, for walks that run every frame.
    Object* ParentPointer() const { return m_Parent; }
    Ref<Object> Root();
    void SetParent(Ref<Object> parent, Keep keep = Keep::Local);
    /// True for `ancestor` itself too.
    bool IsUnder(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    /// Empty when there is no such child.
    Ref<Object> Child(int index) const;
    /// A copy of the list, so the tree may change while it is walked.
    std::vector<Ref<Object>> Children() const;
    /// The list itself, for walks that change nothing.
    const std::vector<std::shared_ptr<Object>>& ChildList() const { return m_Children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The object at a path of child names such as "Frame/Title", active or not.
    Ref<Object> FindChild(std::string_view path) const;
    /// The first object below this one with that name, depth first.
    Ref<Object> FindDescendant(std::string_view name, Search search = Search::IncludeInactive) const;
    /// Visits this object and those below it, parents first. `ActiveOnly` skips the branches that are switched off.
    void ForEachInTree(Search search, const std::function<void(Object&)>& visit);

    // The transform

    const Vec3& LocalPosition() const { return m_Position; }
    const Quat& LocalRotation() const { return m_Rotation; }
    const Vec3& LocalScale() const { return m_Scale; }
    Vec3 LocalEulerAngles() const { return ToEuler(m_Rotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 WorldPosition() const { return LocalToWorld()[3]; }
    Quat WorldRotation() const;
    Vec3 WorldScale() const;
    void SetWorldPosition(Vec3 position);
    void SetWorldRotation(Quat rotation);

    Mat4 LocalMatrix() const;
    const Mat4& LocalToWorld() const;
    Vec3 ToWorldPoint(Vec3 localPoint) const;
    Vec3 ToLocalPoint(Vec3 worldPoint) const;
    /// Changes whenever LocalToWorld does, so that what is derived from it can be cached.
    uint32_t TransformVersion() const;

    // Components. `T` may be a component class, a base of one, or an interface.

    template <class T>
    Ref<T> Add() {
        return Attach(Component::Make<T>()).template As<T>();
    }

    /// Adds a described component by its class name; empty when there is no such class.
    Ref<Component> Add(std::string_view typeName);

    const std::vector<std::shared_ptr<Component>>& Components() const { return m_Components; }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get())) return {match, component->Life()};
        }
        return {};
    }

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> present = Get<T>();
        return present ? present : Add<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match, component->Life());
        }
        return found;
    }

    /// On this object or below it.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        if (Ref<T> own = Get<T>()) return own;
        for (const auto& child : m_Children) {
            if (search == Search::ActiveOnly && !child->m_IsActiveSelf) continue;
            if (Ref<T> found = child->GetInChildren<T>(search)) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> found;
        ForEachInTree(search, [&found](Object& object) {
            for (Ref<T>& match : object.GetAll<T>()) {
                found.push_back(std::move(match));
            }
        });
        return found;
    }

    /// On this object or above it.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !m_Parent ? own : m_Parent->GetInParents<T>();
    }

    /// Calls `message` on each enabled component that implements `Interface`, in the order in which they were added.
    /// A component that an earlier receiver enables does not get it.
    template <class Interface, class Message>
    void Send(Message&& message) const {
        auto receivers = GetAll<Interface>();
        std::erase_if(receivers, [](const auto& one) { return !one.template As<Component>()->IsActiveAndEnabled(); });
        for (const Ref<Interface>& receiver : receivers) {
            if (receiver) message(*receiver);
        }
    }

private:
    friend class ObjectCopier;
    friend class World;

    Ref<Component> Attach(std::shared_ptr<Component> component);
    std::vector<std::shared_ptr<Object>>* Siblings() const;
    std::shared_ptr<Object> Detach();
    void PlaceUnder(Object* parent, std::shared_ptr<Object> self);
    void NotifyComponents(void (Component::*hook)());
    void RetireComponents();
    void RemoveNow(Component& component);
    void RefreshActivity();
    void SpreadActivity(bool isParentActive, std::vector<Ref<Component>>& affected);
    static void LetFollow(const std::vector<Ref<Component>>& affected);
    void MarkMoved();

    std::string m_Name;
    std::string m_Tag;
    int m_Layer = 0;
    bool m_IsActiveSelf = true;
    bool m_IsActive = false;
    bool m_IsSceneRoot = false;
    bool m_IsKept = false;
    bool m_IsDoomed = false;
    bool m_IsRetired = false;

    Object* m_Parent = nullptr;
    std::vector<std::shared_ptr<Object>> m_Children;
    std::vector<std::shared_ptr<Component>> m_Components;

    Vec3 m_Position{0};
    Quat m_Rotation{1, 0, 0, 0};
    Vec3 m_Scale{1};
    mutable Mat4 m_LocalToWorld{1};
    mutable uint32_t m_TransformVersion = 0;
    mutable bool m_HasMoved = true;
};

/// A deep copy of a template or of a live object, with its name and local transform, under `parent` or at the top of
/// the scene. Described fields are copied, and those that point inside the original point inside the copy.
Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent = {});

/// Copies the object that carries `original`, and gives the copy's component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, Ref<Object> parent = {}) {
    return Instantiate(original->GetObject(), std::move(parent))->template Get<T>();
}

} // namespace engine
