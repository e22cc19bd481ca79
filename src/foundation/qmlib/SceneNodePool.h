#pragma once

#include "foundation/Engine.h"

#include <list>

namespace QMLib {

class SceneNodePool;

/// Ties an object to the pool that made it.
class PooledNode : public Component {
public:
    Ref<SceneNodePool> owner() const { return m_Owner; }
    bool isLinked() const { return static_cast<bool>(m_Owner); }
    /// Takes the object out of its pool for good.
    void Leave();

    void OnDestroyed() override { Leave(); }

private:
    friend class SceneNodePool;
    using Nodes = std::list<Ref<PooledNode>>;

    Ref<SceneNodePool> m_Owner;
    Nodes* m_List = nullptr;
    Nodes::iterator m_Place;
};

/// A fixed stock of objects that are handed out and taken back. Those that came back first go out first.
class SceneNodePool : public Component {
public:
    void OnCreated() override { Resize(capacity); }

    bool isEmpty() const { return inactiveNodes.empty(); }
    bool Contains(const Object& object) const;
    /// An object, active and at the top of the scene; empty when all are in use. Hides Component::GetObject.
    Ref<Object> GetObject();

    template <class T>
    Ref<T> GetObject() {
        const Ref<Object> object = GetObject();
        return object ? object->GetOrAdd<T>() : Ref<T>();
    }

    /// Returns the object to whichever pool it belongs to.
    static void ReleaseObject(const Object& object);
    void ReleaseAllObjects();
    /// A pool only grows.
    void Resize(int newCapacity);

    /// Without one, the objects are empty.
    Ref<Object> templateObject;
    int capacity = 0;
    Event<Ref<Object>> onCreate;

private:
    void AddLast(PooledNode::Nodes& list, PooledNode& node);
    void DeactivateNode(PooledNode& node);

    PooledNode::Nodes activeNodes;
    PooledNode::Nodes inactiveNodes;
};

} // namespace QMLib
