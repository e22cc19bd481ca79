/*
 * Keeps both ends of the scene tree's links in step: each object points to its parent, while the
 * parent's child list, or the current world's root list, holds the shared pointer to it. A move
 * goes through Detach and then PlaceUnder, which pass that shared pointer on so that the object
 * outlives the gap between lists. SetParent wraps them with the checks, the restored world pose
 * and the hooks. The lookups walk the same lists, depth first.
 */
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

std::string Object::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

Ref<Object> Object::Root() {
    return m_Parent ? m_Parent->Root() : this;
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    if (parent.Get() == m_Parent || m_IsRetired) return;
    // IsUnder counts an object as under itself, so this also refuses the object as its own parent.
    // It throws before anything has changed.
    if (parent && parent->IsUnder(*this)) throw std::logic_error("cannot put " + Path() + " under itself");

    // The world pose has to be read before the move, because the same local values mean another
    // pose under the new parent.
    const Vec3 position = WorldPosition();
    const Quat rotation = WorldRotation();
    const Vec3 scale = WorldScale();
    const Ref<Object> formerParent = m_Parent;
    PlaceUnder(parent.Get(), Detach());
    ForEachInTree(Search::IncludeInactive,
                  [](Object& object) { object.NotifyComponents(&Component::OnParentChanged); });

    if (keep == Keep::World) {
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
        SetWorldPosition(position);
        SetWorldRotation(rotation);
        // Undoes the parent's share of the scale: a world scale of 6 under a parent scale of 2
        // becomes a local 3. If the parent has a zero on one axis, the division has no answer and
        // the local scale stays as it was.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
    }
    RefreshActivity();
    if (formerParent) formerParent->NotifyComponents(&Component::OnChildrenChanged);
    if (parent) parent->NotifyComponents(&Component::OnChildrenChanged);
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsUnder(ancestor));
}

Ref<Object> Object::Child(int index) const {
    return index >= 0 && index < ChildCount() ? m_Children[index].get() : nullptr;
}

// Returns a snapshot, so the caller may move or add children while going through it.
std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    for (const auto& child : m_Children) {
        children.emplace_back(child.get());
    }
    return children;
}

int Object::SiblingIndex() const {
    const auto* siblings = Siblings();
    if (!siblings) return 0;
    return static_cast<int>(std::ranges::find(*siblings, this, &std::shared_ptr<Object>::get) - siblings->begin());
}

void Object::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings) return;
    const auto place = siblings->begin() + SiblingIndex();
    // The pointer is moved out first, so that erasing its slot does not release the object.
    auto self = std::move(*place);
    siblings->erase(place);
    // The clamp uses the size after the erase. With siblings A, B, C, giving A the index 9 clamps
    // to 2 and yields B, C, A.
    siblings->insert(siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size())), std::move(self));
    if (m_Parent) m_Parent->NotifyComponents(&Component::OnChildrenChanged);
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// For "Panel/Ok" it looks for "Ok" in each child named "Panel" in turn, so a first "Panel" without
// it does not end the search.
Ref<Object> Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : m_Children) {
        if (child->m_Name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (Ref<Object> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Object> Object::FindDescendant(std::string_view name, Search search) const {
    for (const auto& child : m_Children) {
        // An inactive child is skipped together with everything below it.
        if (search == Search::ActiveOnly && !child->m_IsActiveSelf) continue;
        if (child->m_Name == name) return child.get();
        if (Ref<Object> found = child->FindDescendant(name, search)) return found;
    }
    return {};
}

// By index, because a visit may add children.
void Object::ForEachInTree(Search search, const std::function<void(Object&)>& visit) {
    visit(*this);
    for (size_t index = 0; index < m_Children.size(); ++index) {
        Object& child = *m_Children[index];
        if (search == Search::IncludeInactive || child.m_IsActiveSelf) child.ForEachInTree(search, visit);
    }
}

// Null for an object that has neither a parent nor a place among the roots, as between Detach and
// PlaceUnder.
std::vector<std::shared_ptr<Object>>* Object::Siblings() const {
    if (m_Parent) return &m_Parent->m_Children;
    return m_IsSceneRoot ? &World::Current().m_Roots : nullptr;
}

std::shared_ptr<Object> Object::Detach() {
    // Taken before the erase, since the list may hold the last other owner. The list must also be
    // looked up before the two fields below are cleared, because Siblings chooses it by them.
    auto self = std::static_pointer_cast<Object>(shared_from_this());
    if (auto* siblings = Siblings()) std::erase(*siblings, self);
    m_Parent = nullptr;
    m_IsSceneRoot = false;
    return self;
}

void Object::PlaceUnder(Object* parent, std::shared_ptr<Object> self) {
    // Both fields must be set before Siblings is called, which then cannot return null: without a
    // parent the object becomes a scene root.
    m_Parent = parent;
    m_IsSceneRoot = parent == nullptr;
    Siblings()->push_back(std::move(self));
    MarkMoved();
}

} // namespace engine
