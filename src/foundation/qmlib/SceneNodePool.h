#pragma once

#include "foundation/Engine.h"

#include <optional>

namespace QMLib {

class SceneNodePool;

/// Links a pooled object into one of its pool's two lists, through the nodes themselves, and remembers the pool.
class PooledNode : public Component {
public:
    const Ref<PooledNode>& prev() const { return m_Prev; }
    const Ref<PooledNode>& next() const { return m_Next; }
    const Ref<SceneNodePool>& owner() const { return m_Owner; }
    bool isLinked() const { return static_cast<bool>(m_Owner); }

    /// Takes the node out of its list, if it is in one.
    void Leave();
    /// Links this node right after `node`, in `node`'s list; only an unlinked node follows, and only a linked one.
    void Follow(PooledNode& node);

    void OnDestroyed() override { Leave(); }

protected:
    void Unlink();

    Ref<SceneNodePool> m_Owner;

private:
    Ref<PooledNode> m_Prev;
    Ref<PooledNode> m_Next;
};

/// The sentinel at either end of a list. It never leaves, and follows only another sentinel, so that a list's ends
/// stay in place whatever is done to them through this kind.
class PooledSpecialNode : public PooledNode {
public:
    void Leave() {}
    void Follow(PooledNode& /*node*/) {}
    void Follow(PooledSpecialNode& node) { PooledNode::Follow(node); }
    void Specialize(SceneNodePool& pool) { m_Owner = &pool; }

    void OnDestroyed() override {}
};

/// A fixed stock of objects that are handed out and taken back. Those that came back first go out first.
class SceneNodePool : public Component {
public:
    using OnCreateEvent = Event<Ref<Object>>;
    using Factory = Ref<Object> (SceneNodePool::*)();

    /// One list, between its two sentinels.
    class Nodes {
    public:
        explicit Nodes(SceneNodePool& pool);

        Ref<PooledNode> first() const { return head->next(); }
        Ref<PooledNode> last() const { return tail->prev(); }
        bool isEmpty() const { return head->next() == tail; }
        int Count() const;

        void AddLast(PooledNode& node) { node.Follow(*last()); }
        void Clear();

    private:
        Ref<PooledSpecialNode> head;
        Ref<PooledSpecialNode> tail;
    };

    void OnCreated() override;

    bool isEmpty() const { return inactiveNodes->isEmpty(); }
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
    OnCreateEvent onCreate;

private:
    void ReleaseNode(PooledNode& node);
    void DeactivateNode(PooledNode& node);
    Ref<Object> CreateNew();
    Ref<Object> CreateFromTemplate();

    /// Made when the pool is created.
    std::optional<Nodes> activeNodes;
    std::optional<Nodes> inactiveNodes;
};

} // namespace QMLib
