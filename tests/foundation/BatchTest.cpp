/*
 * Draws batched objects through the mesh renderer drawer and reads back the pixel seen, to check
 * depth order, removal, mirroring and the splitting into child meshes.
 */
#include "foundation/batch/BatchMeshRendererDrawer.h"
#include "tests/engine/graphics/DrawingTest.h"

using namespace BatchManager;
using BatchTest = DrawingTest;

TEST_F(BatchTest, NearCoversFarAndARemovedObjectVanishesAtOnce) {
    const auto drawer = AddAt<BatchMeshRendererDrawer>({});
    const auto add = [&](float z, Pixel color) {
        const auto object = std::make_shared<BatchObject>(white, Vec3(0, 0, z));
        object->Colors = ToColor(color);
        // With false the meshes are left as they are until CalculateBatch; the true passed to
        // RemoveBatch below shows its change at once.
        drawer->AddBatch(object, false);
        return object;
    };
    add(3, Red);
    const BatchObjectPtr nearest = add(1, Green);
    add(2, Blue);
    drawer->CalculateBatch();
    EXPECT_EQ(drawer->GetObject().ChildCount(), 1);
    EXPECT_EQ(Seen(), Green);
    drawer->RemoveBatch(nearest, true);
    EXPECT_EQ(Seen(), Blue);
    drawer->ClearBatch();
    EXPECT_EQ(Seen(), Black);
}

TEST_F(BatchTest, ANegativeScaleMirrorsAndEachMaterialOrFullMeshStartsAnother) {
    const auto drawer = AddAt<BatchMeshRendererDrawer>({});
    const auto halves = std::make_shared<Texture>(2, 1, Red);
    halves->SetPixel(1, 0, Blue);
    // The right half of the texture is blue, and a scale of -1 brings it to the left, at x = -0.5.
    drawer->AddBatch(std::make_shared<BatchObject>(SpriteOf(halves), Vec3(0), Vec3(-1, 1, 1)), true);
    EXPECT_EQ(Seen({-0.5f, 0}), Blue);

    const auto huge = std::make_shared<Mesh>();
    // Leaves four vertices below the limit, and the last sprite still gets its own mesh, the third
    // child.
    huge->vertices.resize(BatchUtility::meshVertexLimit - 4);
    drawer->AddBatch(BatchUtility::CreateBatchObject(huge, white->GetMaterial(), Vec3(0)), true);
    drawer->AddBatch(std::make_shared<BatchObject>(white, Vec3(0)), true);
    EXPECT_EQ(drawer->GetObject().ChildCount(), 3);
}
