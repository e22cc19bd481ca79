/*
 * Checks the ordered tree that holds batch objects by distance, through insertion, removal, lookup
 * and iteration. Insert measures an object's distance and stores it in the object, and later
 * searches rely on that stored value together with the unique id. The walk therefore gives a
 * sorted sequence, which the tests compare with expected lists, while the node, vertex and
 * triangle counts must follow each change.
 */
#include "foundation/batch/BatchObjectTree.h"
#include "tests/engine/graphics/DrawingTest.h"

#include <random>
#include <set>

using namespace BatchManager;

namespace {

/// Objects placed along z, walked by a tree without a camera, so that each object's distance is its |z|.
class BatchObjectTreeTest : public DrawingTest {
protected:
    // Each call makes a new object with its own id, so two calls with the same z give equal
    // distances but different objects.
    BatchObjectPtr At(float z) const { return std::make_shared<BatchObject>(white, Vec3(0, 0, z)); }

    // Collects the distances in iteration order. It also checks that an iterator that has run out
    // stays at its end: a further Next gives null again.
    static std::vector<float> Walk(const BatchObjectTree& tree) {
        std::vector<float> distances;
        auto iterator = tree.CreateIterator();
        for (const BatchObject* object = iterator.First(); object; object = iterator.Next()) {
            distances.push_back(object->distance);
        }
        EXPECT_TRUE(iterator.isEnd());
        EXPECT_EQ(iterator.Next(), nullptr);
        return distances;
    }
};

TEST_F(BatchObjectTreeTest, AnEmptyTreeHasNothingToWalk) {
    const BatchObjectTree tree(nullptr, true);
    auto iterator = tree.CreateIterator();
    EXPECT_EQ(iterator.First(), nullptr);
    EXPECT_TRUE(iterator.isEnd());
    EXPECT_EQ(iterator.Next(), nullptr);
    EXPECT_FALSE(tree.Has(*At(1)));
}

TEST_F(BatchObjectTreeTest, TheSortOrderChoosesFarOrNearFirstAndEqualDistancesGoByUniqueId) {
    for (const bool farFirst : {true, false}) {
        BatchObjectTree tree(nullptr, farFirst);
        // Made before the second, so it has the lower id. The z values 2 and -2 both give distance
        // 2, and the second is inserted first, so the ascending case cannot pass by insertion
        // order.
        const auto first = At(2);
        const auto second = At(-2);
        for (const auto& object : {At(1), second, At(3), first}) {
            tree.Insert(object);
        }
        const std::vector<float> expected = farFirst ? std::vector<float>{3, 2, 2, 1} : std::vector<float>{1, 2, 2, 3};
        EXPECT_EQ(Walk(tree), expected);

        std::vector<const BatchObject*> atTwo;
        auto iterator = tree.CreateIterator();
        for (const BatchObject* object = iterator.First(); object; object = iterator.Next()) {
            if (object->distance == 2) atTwo.push_back(object);
        }
        // Ascending, the lower id comes first among equal distances; descending, the higher.
        const std::vector<const BatchObject*> byId = farFirst
                                                         ? std::vector<const BatchObject*>{second.get(), first.get()}
                                                         : std::vector<const BatchObject*>{first.get(), second.get()};
        EXPECT_EQ(atTwo, byId);
    }
}

TEST_F(BatchObjectTreeTest, CountsFollowWhatIsHeldAndAnUnknownObjectChangesNothing) {
    BatchObjectTree tree(nullptr, false);
    const auto object = At(4);
    const int vertices = object->VertexCount();
    // triangleCount is compared with the length of the geometry's triangles list, hence the name:
    // it adds up indices.
    const int indices = static_cast<int>(object->Geometry->triangles.size());
    tree.Insert(object);
    // Inserting an object that is already held must not add a node or count its vertices twice;
    // three insertions leave two nodes.
    tree.Insert(object);
    tree.Insert(At(5));
    EXPECT_EQ(tree.nodeCount(), 2);
    EXPECT_EQ(tree.vertexCount(), 2 * vertices);
    EXPECT_EQ(tree.triangleCount(), 2 * indices);

    // Another object at the same distance of 4. Removal goes by identity, so the held one stays.
    tree.Remove(*At(4));
    EXPECT_EQ(tree.nodeCount(), 2);
    tree.Remove(*object);
    EXPECT_FALSE(tree.Has(*object));
    EXPECT_EQ(tree.nodeCount(), 1);
    EXPECT_EQ(tree.vertexCount(), vertices);
    EXPECT_EQ(tree.triangleCount(), indices);
}

TEST_F(BatchObjectTreeTest, AMovedObjectIsFoundUnderItsOldDistanceAndTakesItsNewPlaceOnInsert) {
    BatchObjectTree tree(nullptr, false);
    const auto moving = At(1);
    tree.Insert(moving);
    tree.Insert(At(2));
    // The tree is not told of the move. The stored distance is still 1, and a search by the new z
    // of 3 could turn into the wrong branch.
    moving->Position.z = 3;
    EXPECT_TRUE(tree.Has(*moving));
    // Takes the object out under its old distance, measures it again and files it under 3, so the
    // count stays at 2.
    tree.Insert(moving);
    EXPECT_EQ(tree.nodeCount(), 2);
    EXPECT_EQ(Walk(tree), (std::vector<float>{2, 3}));
}

// Random insertions and removals, which take every rotation and both kinds of removal, keep the walk equal to a
// plain ordered set's.
TEST_F(BatchObjectTreeTest, ManyChangesKeepTheWalkInOrderAndEmptyingItZeroesTheCounts) {
    BatchObjectTree tree(nullptr, false);
    // A fixed seed repeats the same sequence of numbers on each run, so a failure can be
    // reproduced.
    std::mt19937 random(7);
    std::vector<BatchObjectPtr> held;
    std::multiset<float> expected;
    for (int step = 0; step < 3000; ++step) {
        // About two steps in three insert, so the tree grows by roughly a thousand objects while
        // removals are mixed in.
        if (held.empty() || random() % 3 != 0) {
            held.push_back(At(static_cast<float>(random() % 500)));
            tree.Insert(held.back());
            expected.insert(held.back()->distance);
        } else {
            const size_t index = random() % held.size();
            tree.Remove(*held[index]);
            // Erasing through an iterator drops one entry; erasing by value would drop all objects
            // at that distance, and with 500 possible values duplicates are common.
            expected.erase(expected.find(held[index]->distance));
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(index));
        }
        // A walk visits the whole tree, so it is compared at every 250th step, starting with step
        // 0.
        if (step % 250 == 0) ASSERT_EQ(Walk(tree), std::vector<float>(expected.begin(), expected.end()));
    }
    ASSERT_EQ(Walk(tree), std::vector<float>(expected.begin(), expected.end()));
    EXPECT_EQ(tree.nodeCount(), std::ssize(held));
    std::ranges::shuffle(held, random);
    for (const auto& object : held)
        tree.Remove(*object);
    EXPECT_EQ(tree.nodeCount(), 0);
    EXPECT_EQ(tree.vertexCount(), 0);
    EXPECT_EQ(tree.triangleCount(), 0);
    EXPECT_TRUE(Walk(tree).empty());
}

TEST_F(BatchObjectTreeTest, AnOrthographicCameraMeasuresTheAbsoluteDepthAlongItsView) {
    // The camera's own position does not enter the distance. Counted from z = -20 the depths would
    // be 30 and 10, yet both objects get 10.
    const Ref<Camera> view = AddAt<Camera>({3, 4, -20});
    BatchObjectTree tree(view, false);
    const auto front = At(10);
    const auto behind = At(-10);
    tree.Insert(front);
    tree.Insert(behind);
    EXPECT_FLOAT_EQ(front->distance, 10);
    EXPECT_FLOAT_EQ(behind->distance, 10);
}

} // namespace
