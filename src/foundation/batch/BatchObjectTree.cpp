/*
 * Keeps batch objects in a height-balanced search tree ordered by distance, then by id, so that
 * walking it gives a drawing order. Insert and Remove descend by KeyOrder, relink nodes and let
 * KeepBalance repair heights on the way up. The tree hangs to the left of a head node, `rootNode`,
 * and `nil` stands for a missing child. An object's `distance` is part of its key and must not
 * change while the tree holds it.
 */
#include "foundation/batch/BatchObjectTree.h"

#include "engine/graphics/Camera.h"

namespace BatchManager {

// Shared by all trees, and written to as well: Replace stores a parent in it, from which
// KeepBalance climbs after a leaf is removed.
BatchObjectTree::Node BatchObjectTree::Node::nil;

BatchObject* BatchObjectTree::Iterator::First() {
    current = firstNode();
    return CurrentObject();
}

BatchObject* BatchObjectTree::Iterator::Next() {
    if (current) current = nextNode(current);
    return CurrentObject();
}

BatchObjectTree::BatchObjectTree(Ref<Camera> batchingCamera, bool sortOrder)
    : m_BatchingCamera(std::move(batchingCamera)), m_SortOrder(sortOrder) {}

BatchObjectTree::~BatchObjectTree() {
    DeleteSubtree(root());
}

void BatchObjectTree::DeleteSubtree(Node* node) {
    if (node == &Node::nil) return;
    DeleteSubtree(node->left);
    DeleteSubtree(node->right);
    delete node;
}

void BatchObjectTree::Insert(const BatchObjectPtr& object) {
    // Must come before the new distance is stored, since the old one leads to the object's present
    // node. Inserting twice thus moves the object.
    Remove(*object);
    object->distance = CalcDistance(*object);
    Node* parent = rootNode.get();
    Node* node = root();
    // In an empty tree the loop does not run, and this places the first node to the left of the
    // head.
    bool goesLeft = true;
    while (node != &Node::nil) {
        const int order = KeyOrder(*object, *node);
        if (order == 0) return;
        parent = node;
        goesLeft = order < 0;
        node = goesLeft ? node->left : node->right;
    }
    Node* added = new Node(parent, object);
    (goesLeft ? parent->left : parent->right) = added;
    KeepBalance(added, false);
    m_VertexCount += object->VertexCount();
    m_TriangleCount += static_cast<int>(object->Geometry->triangles.size());
    ++m_NodeCount;
}

void BatchObjectTree::Remove(const BatchObject& object) {
    Node* node = FindNode(object);
    if (!node) return;
    m_VertexCount -= node->obj->VertexCount();
    m_TriangleCount -= static_cast<int>(node->obj->Geometry->triangles.size());
    --m_NodeCount;
    if (node->left == &Node::nil) {
        Replace(node, node->right);
        KeepBalance(node->right, true);
        delete node;
        return;
    }
    // The in-order predecessor gives up its object and its place; the found node stays where it is.
    Node* predecessor = Max(node->left);
    node->obj = std::move(predecessor->obj);
    // The predecessor is the rightmost node of its subtree, so it has at most a left child to move
    // up.
    Replace(predecessor, predecessor->left);
    KeepBalance(predecessor->left, true);
    delete predecessor;
}

BatchObjectTree::Iterator BatchObjectTree::CreateIterator() const {
    // Far to near. The iterator refers to this tree and must not outlive it.
    if (m_SortOrder) return Iterator([this] { return DesecntFirst(); }, &DescentNext);
    return Iterator([this] { return AscentFirst(); }, &AscentNext);
}

int BatchObjectTree::KeyOrder(const BatchObject& object, const Node& node) {
    const BatchObject& held = *node.obj;
    if (object.distance != held.distance) return object.distance < held.distance ? -1 : 1;
    // The id keeps objects at the same distance apart, so one is not taken for the other.
    if (object.uniqueId() != held.uniqueId()) return object.uniqueId() < held.uniqueId() ? -1 : 1;
    return 0;
}

float BatchObjectTree::CalcDistance(const BatchObject& object) const {
    // Without a camera, z = -3 and z = 3 both give 3.
    if (!m_BatchingCamera) return std::abs(object.Position.z);
    const Object& eye = m_BatchingCamera->GetObject();
    if (!m_BatchingCamera->orthographic) return glm::distance(object.Position, eye.WorldPosition());
    return std::abs(glm::dot(object.Position, eye.WorldRotation() * Vec3(0, 0, 1)));
}

BatchObjectTree::Node* BatchObjectTree::FindNode(const BatchObject& object) const {
    Node* node = root();
    while (node != &Node::nil) {
        const int order = KeyOrder(object, *node);
        if (order == 0) return node;
        node = order < 0 ? node->left : node->right;
    }
    return nullptr;
}

BatchObjectTree::Node* BatchObjectTree::DesecntFirst() const {
    return root() == &Node::nil ? nullptr : Max(root());
}

BatchObjectTree::Node* BatchObjectTree::AscentFirst() const {
    return root() == &Node::nil ? nullptr : Min(root());
}

// Goes to the largest key on the left, or else up to the first ancestor reached from its right
// side. With 2 above 1 and 3, 3 climbs to 2, 2 steps down to 1, and 1 climbs as far as the head,
// whose null parent ends the walk.
BatchObjectTree::Node* BatchObjectTree::DescentNext(Node* node) {
    if (node->left != &Node::nil) return Max(node->left);
    for (Node* parent = node->parent; parent && parent->parent; node = parent, parent = parent->parent) {
        if (node == parent->right) return parent;
    }
    return nullptr;
}

BatchObjectTree::Node* BatchObjectTree::AscentNext(Node* node) {
    if (node->right != &Node::nil) return Min(node->right);
    for (Node* parent = node->parent; parent && parent->parent; node = parent, parent = parent->parent) {
        if (node == parent->left) return parent;
    }
    return nullptr;
}

BatchObjectTree::Node* BatchObjectTree::Max(Node* node) {
    while (node->right != &Node::nil)
        node = node->right;
    return node;
}

BatchObjectTree::Node* BatchObjectTree::Min(Node* node) {
    while (node->left != &Node::nil)
        node = node->left;
    return node;
}

void BatchObjectTree::Replace(Node* replaced, Node* replacement) {
    Node* parent = replaced->parent;
    (replaced == parent->left ? parent->left : parent->right) = replacement;
    replacement->parent = parent;
}

BatchObjectTree::Node* BatchObjectTree::RotateLeft(Node* node) {
    Node* right = node->right;
    // Must run while `node` still has its old parent, through which Replace finds the place to
    // fill.
    Replace(node, right);
    node->right = right->left;
    right->left->parent = node;
    right->left = node;
    node->parent = right;
    // The lower node goes first, because the upper one's height depends on it.
    node->MakeHeight();
    right->MakeHeight();
    return right;
}

BatchObjectTree::Node* BatchObjectTree::RotateRight(Node* node) {
    Node* left = node->left;
    Replace(node, left);
    node->left = left->right;
    left->right->parent = node;
    left->right = node;
    node->parent = left;
    node->MakeHeight();
    left->MakeHeight();
    return left;
}

// If 3, 1 and 2 are inserted in that order, the first turn lifts 2 above 1, and the second lifts
// it above 3.
BatchObjectTree::Node* BatchObjectTree::RotateLR(Node* node) {
    RotateLeft(node->left);
    return RotateRight(node);
}

BatchObjectTree::Node* BatchObjectTree::RotateRL(Node* node) {
    RotateRight(node->right);
    return RotateLeft(node);
}

// Climbs from a changed node towards the root, rotating where a side became two levels taller, and stops as
// soon as a subtree's height is what it was before the change.
void BatchObjectTree::KeepBalance(Node* node, bool isDelete) {
    while (node->parent != rootNode.get()) {
        Node* parent = node->parent;
        const int heightBefore = parent->height;
        // An insertion can make the side it came from too tall; a removal shortens that side, so
        // the other one is checked.
        const bool leftMayBeTaller = (node == parent->left) != isDelete;
        Node* subtree = parent;
        if (leftMayBeTaller && parent->bias() == 2) {
            // After a removal the left child can have bias 0. A single rotation is then enough and
            // keeps the old height, so the climb ends.
            subtree = parent->left->bias() < 0 ? RotateLR(parent) : RotateRight(parent);
        } else if (!leftMayBeTaller && parent->bias() == -2) {
            subtree = parent->right->bias() <= 0 ? RotateLeft(parent) : RotateRL(parent);
        } else {
            parent->MakeHeight();
        }
        if (subtree->height == heightBefore) return;
        node = subtree;
    }
}

} // namespace BatchManager
