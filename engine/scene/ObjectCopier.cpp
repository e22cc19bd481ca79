/*
 * Deep-copies object trees in stages: build, fill, announce, activate. CopyTree builds the objects
 * and components and records which copy stands for which original. Copy then fills the described
 * fields, which needs that record to be complete, because a field may refer to any object or
 * component in the trees. The copies stay inactive until the end, so no component is activated
 * with unfilled fields.
 */
#include "engine/scene/ObjectCopier.h"

#include "engine/scene/ComponentType.h"

namespace engine {

std::vector<Ref<Object>> ObjectCopier::Copy(const std::vector<Ref<Object>>& originals, Ref<Object> parent) {
    std::vector<std::shared_ptr<Object>> trees;
    // Builds every tree before filling any, so references between two originals also lead to their
    // copies.
    for (const auto& original : originals) {
        trees.push_back(CopyTree(*original));
    }
    std::vector<Ref<Object>> copies;
    for (const auto& tree : trees) {
        tree->PlaceUnder(parent.Get(), tree);
        copies.emplace_back(tree.get());
    }

    for (const auto& [original, copy] : m_Components) {
        ComponentType::Of(*original)->CopyFields(*original, *copy, *this);
    }
    // A separate loop, so OnBound can rely on the fields of the other copied components.
    for (const auto& [original, copy] : m_Components) {
        copy->OnBound();
    }

    std::vector<Ref<Component>> activated;
    for (const auto& tree : trees) {
        // Without a parent the copies are at the top of the scene, where the state above counts as
        // active.
        tree->SpreadActivity(!parent || parent->IsActive(), activated);
    }
    Object::LetFollow(activated);
    if (parent) parent->NotifyComponents(&Component::OnChildrenChanged);
    return copies;
}

std::shared_ptr<Object> ObjectCopier::CopyTree(const Object& original) {
    // Activity, pending destruction and KeepAcrossScenes are not taken over; the copy starts with
    // the defaults.
    auto copy = Object::CreateDormant(original.m_Name);
    copy->m_Tag = original.m_Tag;
    copy->m_Layer = original.m_Layer;
    copy->m_IsActiveSelf = original.m_IsActiveSelf;
    copy->m_Position = original.m_Position;
    copy->m_Rotation = original.m_Rotation;
    copy->m_Scale = original.m_Scale;
    // Keyed by the life pointer, for objects and components alike, which is what Counterpart has
    // to go by.
    m_Counterparts[original.Life().get()] = copy.get();

    for (const auto& owned : original.m_Components) {
        const Component& component = *owned;
        const ComponentType* type = ComponentType::Of(component);
        if (!type) throw std::logic_error("cannot copy " + TypeName(typeid(component)) + ": it has no DESCRIBE block");
        const Ref<Component> twin = copy->Attach(type->Create());
        // The enabled state is carried over by hand, while the copy is still dormant.
        twin->SetEnabled(component.IsEnabled());
        m_Counterparts[component.Life().get()] = twin.Get();
        m_Components.emplace_back(&component, twin.Get());
    }
    for (const auto& child : original.m_Children) {
        const auto twin = CopyTree(*child);
        twin->PlaceUnder(copy.get(), twin);
    }
    return copy;
}

Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent) {
    return ObjectCopier().Copy({original}, std::move(parent)).front();
}

} // namespace engine
