#include "foundation/qmlib/SceneNodePool.h"

#include "engine/scene/Describe.h"

DESCRIBE(QMLib::PooledNode, Component) {}

DESCRIBE(QMLib::PooledSpecialNode, QMLib::PooledNode) {}

DESCRIBE(QMLib::SceneNodePool, Component) {
    FIELD(templateObject);
    FIELD(capacity);
    FIELD(onCreate);
}

namespace QMLib {

void PooledNode::Leave() {
    if (isLinked()) Unlink();
}

void PooledNode::Unlink() {
    if (m_Prev) m_Prev->m_Next = m_Next;
    if (m_Next) m_Next->m_Prev = m_Prev;
    m_Prev = nullptr;
    m_Next = nullptr;
    m_Owner = nullptr;
}

void PooledNode::Follow(PooledNode& node) {
    if (isLinked() || !node.isLinked()) return;
    m_Prev = &node;
    m_Next = node.m_Next;
    if (m_Next) m_Next->m_Prev = this;
    node.m_Next = this;
    m_Owner = node.m_Owner;
}

SceneNodePool::Nodes::Nodes(SceneNodePool& pool) {
    // The sentinels live under the pool, out of sight, and go with it.
    const auto makeSentinel = [&pool] {
        const Ref<Object> object = Object::Create("PooledSpecialNode", pool.Component::GetObject());
        object->SetActive(false);
        return object->Add<PooledSpecialNode>();
    };
    head = makeSentinel();
    tail = makeSentinel();
    head->Specialize(pool);
    tail->Follow(*head);
}

int SceneNodePool::Nodes::Count() const {
    int count = 0;
    for (Ref<PooledNode> node = head->next(); node && node != tail; node = node->next())
        ++count;
    return count;
}

void SceneNodePool::Nodes::Clear() {
    while (head->next() != tail)
        head->next()->Leave();
}

void SceneNodePool::OnCreated() {
    activeNodes.emplace(*this);
    inactiveNodes.emplace(*this);
    Resize(capacity);
}

bool SceneNodePool::Contains(const Object& object) const {
    const auto node = object.Get<PooledNode>();
    return node && node->owner().Get() == this;
}

Ref<Object> SceneNodePool::GetObject() {
    if (isEmpty()) return {};
    PooledNode& node = *inactiveNodes->first();
    node.Leave();
    activeNodes->AddLast(node);
    node.GetObject().SetParent({});
    node.GetObject().SetActive(true);
    return node.GetObject();
}

void SceneNodePool::ReleaseObject(const Object& object) {
    const auto node = object.Get<PooledNode>();
    if (node && node->isLinked()) node->owner()->ReleaseNode(*node);
}

void SceneNodePool::ReleaseAllObjects() {
    while (!activeNodes->isEmpty())
        ReleaseNode(*activeNodes->first());
}

void SceneNodePool::Resize(int newCapacity) {
    const Factory make = templateObject ? &SceneNodePool::CreateFromTemplate : &SceneNodePool::CreateNew;
    for (int count = activeNodes->Count() + inactiveNodes->Count(); count < newCapacity; ++count) {
        const Ref<Object> object = (this->*make)();
        if (!object) return;
        const auto node = object->GetOrAdd<PooledNode>();
        onCreate(object);
        DeactivateNode(*node);
    }
}

void SceneNodePool::ReleaseNode(PooledNode& node) {
    node.Leave();
    DeactivateNode(node);
}

void SceneNodePool::DeactivateNode(PooledNode& node) {
    inactiveNodes->AddLast(node);
    node.GetObject().SetParent(Component::GetObject());
    node.GetObject().SetActive(false);
}

// Only a node that has been active hears of its own destruction, so new objects start active.
Ref<Object> SceneNodePool::CreateNew() {
    const Ref<Object> object = Object::Create("Pooled");
    object->SetActive(true);
    return object;
}

Ref<Object> SceneNodePool::CreateFromTemplate() {
    const Ref<Object> object = Instantiate(templateObject);
    object->SetActive(true);
    return object;
}

} // namespace QMLib
