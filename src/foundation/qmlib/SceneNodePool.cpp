#include "foundation/qmlib/SceneNodePool.h"

#include "engine/scene/Describe.h"

DESCRIBE(QMLib::PooledNode, Component) {}

DESCRIBE(QMLib::SceneNodePool, Component) {
    FIELD(templateObject);
    FIELD(capacity);
    FIELD(onCreate);
}

namespace QMLib {

void PooledNode::Leave() {
    if (m_Owner) m_List->erase(m_Place);
    m_Owner = nullptr;
}

bool SceneNodePool::Contains(const Object& object) const {
    const auto node = object.Get<PooledNode>();
    return node && node->owner().Get() == this;
}

Ref<Object> SceneNodePool::GetObject() {
    if (isEmpty()) return {};
    PooledNode& node = *inactiveNodes.front();
    AddLast(activeNodes, node);
    node.GetObject().SetParent({});
    node.GetObject().SetActive(true);
    return node.GetObject();
}

void SceneNodePool::ReleaseObject(const Object& object) {
    const auto node = object.Get<PooledNode>();
    if (node && node->isLinked()) node->owner()->DeactivateNode(*node);
}

void SceneNodePool::ReleaseAllObjects() {
    while (!activeNodes.empty()) {
        DeactivateNode(*activeNodes.front());
    }
}

void SceneNodePool::Resize(int newCapacity) {
    for (auto count = std::ssize(activeNodes) + std::ssize(inactiveNodes); count < newCapacity; ++count) {
        const Ref<Object> object = templateObject ? Instantiate(templateObject) : Object::Create("Pooled");
        // Only a node that has been active hears of its own destruction.
        object->SetActive(true);
        const auto node = object->GetOrAdd<PooledNode>();
        onCreate(object);
        DeactivateNode(*node);
    }
}

void SceneNodePool::AddLast(PooledNode::Nodes& list, PooledNode& node) {
    node.Leave();
    node.m_Owner = this;
    node.m_List = &list;
    node.m_Place = list.insert(list.end(), &node);
}

void SceneNodePool::DeactivateNode(PooledNode& node) {
    AddLast(inactiveNodes, node);
    node.GetObject().SetParent(Component::GetObject());
    node.GetObject().SetActive(false);
}

} // namespace QMLib
