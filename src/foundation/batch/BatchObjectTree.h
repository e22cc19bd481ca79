#pragma once

#include "foundation/batch/BatchObject.h"

#include <functional>
#include <memory>

namespace engine {
class Camera;
}

namespace BatchManager {

/// Keeps batch objects in a height-balanced search tree by their distance from a camera, so that a batch mesh
/// adds and removes single sprites in logarithmic time and still walks them all in drawing order.
class BatchObjectTree {
public:
    /// One place in the tree. Every empty child is the shared sentinel `nil`, which is compared by identity only.
    class Node {
    public:
        /// The sentinel: no children.
        Node() = default;
        /// The header above the root.
        explicit Node(int height) : left(&nil), right(&nil), height(height) {}
        Node(Node* parent, BatchObjectPtr object)
            : parent(parent), left(&nil), right(&nil), obj(std::move(object)), height(1) {}

        void MakeHeight() { height = std::max(left->height, right->height) + 1; }
        int bias() const { return left->height - right->height; }

        static Node nil;

        Node* parent = nullptr;
        Node* left = nullptr;
        Node* right = nullptr;
        BatchObjectPtr obj;
        int height = 0;
    };

    /// Walks the objects in the tree's sort order; it reads the tree as it is, so the tree must not change meanwhile.
    class Iterator {
    public:
        Iterator(std::function<Node*()> firstNode, std::function<Node*(Node*)> nextNode)
            : firstNode(std::move(firstNode)), nextNode(std::move(nextNode)) {}

        /// None for an empty tree.
        BatchObject* First();
        /// None at the end, where it stays.
        BatchObject* Next();
        bool isEnd() const { return current == nullptr; }

    private:
        BatchObject* CurrentObject() const { return current ? current->obj.get() : nullptr; }

        std::function<Node*()> firstNode;
        std::function<Node*(Node*)> nextNode;
        Node* current = nullptr;
    };

    /// With `sortOrder` the far objects come first. Without a camera, distances are taken along z.
    BatchObjectTree(Ref<Camera> batchingCamera, bool sortOrder);
    ~BatchObjectTree();
    BatchObjectTree(const BatchObjectTree&) = delete;
    BatchObjectTree& operator=(const BatchObjectTree&) = delete;

    const Ref<Camera>& batchingCamera() const { return m_BatchingCamera; }
    int vertexCount() const { return m_VertexCount; }
    /// Three for each triangle.
    int triangleCount() const { return m_TriangleCount; }
    int nodeCount() const { return m_NodeCount; }
    /// A batch mesh sets the sizes it built.
    void vertexUpdate(int count) { m_VertexCount = count; }
    void triangleUpdate(int count) { m_TriangleCount = count; }

    /// Stores the object's distance and holds it. An object that is held already is taken out of its old place
    /// first, so that it can never be left behind under a distance it no longer has.
    void Insert(const BatchObjectPtr& object);
    /// By the distance stored when it was inserted.
    void Remove(const BatchObject& object);
    bool Has(const BatchObject& object) const { return FindNode(object) != nullptr; }
    Iterator CreateIterator() const;

private:
    Node* root() const { return rootNode->left; }
    /// Negative, zero or positive as `object` comes before, at or after the node's object.
    static int KeyOrder(const BatchObject& object, const Node& node);
    float CalcDistance(const BatchObject& object) const;
    Node* FindNode(const BatchObject& object) const;
    Node* DesecntFirst() const;
    Node* AscentFirst() const;
    static Node* DescentNext(Node* node);
    static Node* AscentNext(Node* node);
    static Node* Max(Node* node);
    static Node* Min(Node* node);
    static void Replace(Node* replaced, Node* replacement);
    static Node* RotateLeft(Node* node);
    static Node* RotateRight(Node* node);
    static Node* RotateLR(Node* node);
    static Node* RotateRL(Node* node);
    void KeepBalance(Node* node, bool isDelete);
    static void DeleteSubtree(Node* node);

    Ref<Camera> m_BatchingCamera;
    int m_VertexCount = 0;
    int m_TriangleCount = 0;
    bool m_SortOrder;
    int m_NodeCount = 0;
    /// The header: its left child is the root; it stays on the heap so that the root's parent link survives a move.
    std::unique_ptr<Node> rootNode = std::make_unique<Node>(0);
};

} // namespace BatchManager
