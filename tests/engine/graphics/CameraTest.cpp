/*
 * Converts between world and screen coordinates and casts rays at box colliders. The first test
 * compares the computed points with pixels really drawn, in both projections and with a turned
 * camera. The second places two overlapping boxes so that depth, layer mask and enabling each
 * decide a hit.
 */
#include "engine/graphics/BoxCollider2D.h"
#include "tests/engine/graphics/DrawingTest.h"

using namespace engine;

TEST_F(DrawingTest, ScreenPointsAgreeWithWhatIsDrawn) {
    const Vec3 world(3, 2, 1);
    // Ten pixels to the unit from the middle (100, 50) give 100 + 30 and 50 + 20; the depth is 1 −
    // (−10) = 11.
    EXPECT_EQ(camera->WorldToScreen(world), Vec3(130, 70, 11));

    AddSquare(world, Red)->scale = Vec3(0.3f);
    camera->GetObject().SetLocalEulerAngles({10, 15, 30});
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vec3 screen = camera->WorldToScreen(world);
        // Screen points count y from the bottom, bitmap rows from the top.
        EXPECT_EQ(host->Screenshot().At(RoundToInt(screen.x), ScreenHeight - RoundToInt(screen.y)), Red);
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(screen), world), 0.001f);
    }
}

TEST_F(DrawingTest, RaysHitTheNearestEnabledColliderOfTheirLayers) {
    const auto farther = AddAt<BoxCollider2D>({2, 0, 5});
    farther->GetObject().SetLayer(4);
    farther->GetObject().SetLocalScale({4, 4, 0});
    const auto nearer = AddAt<BoxCollider2D>({2, 0, 1});
    // The offset moves this box to x from 2.5 to 3.5, screen 125 to 135. The farther one spans 0
    // to 4, screen 100 to 140. So 130 meets both, 120 the farther one alone and 141 neither.
    nearer->offset = {1, 0};
    const auto hitAt = [&](float screenX, LayerMask mask = AllLayers) {
        const auto hit = BoxCollider2D::Raycast(camera->ScreenToRay({screenX, 50}), mask);
        return hit ? hit->collider : nullptr;
    };

    EXPECT_EQ(hitAt(130), nearer.Get());
    EXPECT_EQ(hitAt(130, MaskOf(4)), farther.Get());
    EXPECT_EQ(hitAt(120), farther.Get());
    EXPECT_EQ(hitAt(141), nullptr);
    // This point is the very corner of the box, which still counts as inside.
    EXPECT_EQ(BoxCollider2D::At({3.5, 0.5}), nearer.Get());
    nearer->SetEnabled(false);
    EXPECT_EQ(hitAt(130), farther.Get());
}
