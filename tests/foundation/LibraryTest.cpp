/*
 * Covers the smaller foundation classes: masked integers, splines, object pools, type
 * descriptions, the clipboard and three kinds of batch mesh. Most of the tests stand alone and
 * work on plain values or on objects they build themselves. The batch tests share Square, and
 * recognise each object in the merged mesh by where its corners have landed.
 */
#include "foundation/batch/BatchMesh.h"
#include "foundation/batch/ShaderBatchMesh.h"
#include "foundation/batch/SkinnedBatchMesh.h"
#include "foundation/qmlib/Clipboard.h"
#include "foundation/qmlib/SceneNodePool.h"
#include "foundation/qmlib/Splines.h"
#include "foundation/qmlib/TypeUtility.h"
#include "foundation/qmlib/xint.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "tests/support/HostTest.h"

#include <gmock/gmock.h>

namespace {

using namespace BatchManager;
using namespace QMLib;
using testing::Contains;
using testing::ElementsAre;
using LibraryTest = HostTest;

// A unit quad of four vertices; vertex 0 is the corner (0, 0) and vertex 2 the corner (1, 1),
// which the batch tests rely on.
std::shared_ptr<Mesh> Square() {
    const auto mesh = std::make_shared<Mesh>();
    mesh->AddQuad(Vec2(0), Vec2(1), Vec2(0), Vec2(1));
    return mesh;
}

TEST(MaskedIntegerTest, ItWrapsAndOrdersLikeAnInteger) {
    // The fraction is cut off towards zero; rounding down would give -3.
    EXPECT_EQ(xint(-2.9).intValue(), -2);
    // Addition wraps round, where a plain int would overflow with undefined behaviour. Building
    // from a 64-bit value that does not fit throws instead, as the last check shows.
    EXPECT_EQ((xint(INT_MAX) + xint(1)).intValue(), INT_MIN);
    EXPECT_EQ(2 | xint(5), 7);
    // The shift count is taken modulo 32, so 33 shifts by 1.
    EXPECT_EQ((xint(1) << 33).intValue(), 2);
    EXPECT_EQ(xint(INT_MIN).CompareTo(INT_MAX), -1);
    EXPECT_THROW(xint(int64_t{INT_MAX} + 1), std::overflow_error);
}

TEST(SplinesTest, CurvesStartAndEndOnTheirPoints) {
    const std::vector<Vec3> points = {{0, 0, 0}, {1, 4, 0}, {2, 0, 0}, {3, 4, 0}, {4, 0, 0}};
    const std::vector<float> weights(points.size(), 1);
    // Degree 3 with 5 points needs 5 + 3 + 1 = 9 knots. Four equal knots at each end pin the curve
    // to its first and last points.
    const std::vector<float> knot = NURBS::MakeKnotVector(3, 5);
    EXPECT_THAT(knot, ElementsAre(0, 0, 0, 0, 0.5, 1, 1, 1, 1));
    // The points are evenly spaced in x and symmetric about 2, so x is 4t at the ends and in the
    // middle. Other values of t need not satisfy this.
    for (const float t : {0.0f, 0.5f, 1.0f}) {
        EXPECT_NEAR(NURBS::GetCurve(3, t, points, weights, knot).x, 4 * t, 1e-5);
        EXPECT_NEAR(B_Spline::GetCurve(t, points).x, 4 * t, 1e-5);
    }
}

TEST_F(LibraryTest, APoolHandsOutWhatCameBackFirstAndForgetsTheDestroyed) {
    const auto pool = Object::Create("Pool")->Add<SceneNodePool>();
    pool->Resize(3);
    const std::vector<Ref<Object>> taken = {pool->GetObject(), pool->GetObject(), pool->GetObject()};
    // An exhausted pool answers with an empty reference and does not grow.
    EXPECT_FALSE(pool->GetObject());

    SceneNodePool::ReleaseObject(*taken[2]);
    // A second release must change nothing; queued twice, the object would be handed to two
    // callers.
    SceneNodePool::ReleaseObject(*taken[2]);
    EXPECT_FALSE(taken[2]->IsActive());
    // Destroyed while it is out, so ReleaseAllObjects has to pass over it. Number 2 came back
    // before number 1 and is therefore handed out first.
    taken[0]->DestroyNow();
    pool->ReleaseAllObjects();
    EXPECT_EQ(pool->GetObject(), taken[2]);
    EXPECT_EQ(pool->GetObject(), taken[1]);
    EXPECT_TRUE(pool->isEmpty());
}

TEST_F(LibraryTest, APoolFillsItselfAtCreationAndKnowsItsOwnObjects) {
    const Ref<Object> holder = Object::Create("Pool");
    // Kept inactive so that the capacity, the template and the listener are in place before the
    // pool wakes; activating the holder then fills it.
    holder->SetActive(false);
    const auto pool = holder->Add<SceneNodePool>();
    pool->capacity = 3;
    pool->templateObject = Object::Create("Template");
    // The template already carries the component, and its copies must still have exactly one.
    pool->templateObject->Add<PooledNode>();
    int created = 0;
    pool->onCreate.Add(pool, [&created](const Ref<Object>&) { ++created; });
    holder->SetActive(true);

    EXPECT_EQ(created, 3);
    const auto other = Object::Create("Other")->Add<SceneNodePool>();
    other->Resize(1);
    const Ref<Object> first = pool->GetObject();
    EXPECT_EQ(first->GetAll<PooledNode>().size(), 1u);
    EXPECT_TRUE(pool->Contains(*first));
    EXPECT_FALSE(pool->Contains(*other->GetObject()));
    EXPECT_FALSE(pool->Contains(*pool->templateObject));
    const Ref<Object> available = pool->GetObject();
    // A released object still belongs to the pool, though it is inactive and back under the
    // holder.
    SceneNodePool::ReleaseObject(*available);
    EXPECT_TRUE(pool->Contains(*available));
    EXPECT_FALSE(available->IsActive());
    EXPECT_EQ(available->Parent(), holder);
}

TEST_F(LibraryTest, TypesDescribeThemselvesAndTheClipboardKeepsAText) {
    EXPECT_FALSE(TypeUtility::GetTypeFromName("Nothing"));
    EXPECT_THAT(TypeUtility::GetFieldInfo(*TypeUtility::GetTypeFromName("QMLib::SceneNodePool")),
                Contains("Name:capacity\nDeclaring Type:QMLib::SceneNodePool\nFieldType:int\n"));
    EXPECT_THAT(TypeUtility::GetMethodInfo(*TypeUtility::GetTypeFromName("BoardPhaseParts")),
                Contains("Name:OnUseItemButton\nReturnType:void\n"));

    std::string pasted;
    QMLib::Clipboard::SetText("旅");
    // The text arrives through a callback, which has run by the time the next line compares it.
    QMLib::Clipboard::GetText([&pasted](std::string text) { pasted = std::move(text); });
    EXPECT_EQ(pasted, "旅");
    // Another program gets a text of ours without the marks that only break its lines.
    QMLib::Clipboard::SetText("旅に\u200b出る");
    QMLib::Clipboard::GetText([&pasted](std::string text) { pasted = std::move(text); });
    EXPECT_EQ(pasted, "旅に出る");
}

TEST_F(LibraryTest, AShaderBatchTakesAnyTextureAndIgnoresScale) {
    ShaderBatchMesh batch({}, std::make_shared<Material>(), true);
    for (const float x : {0.0f, 10.0f}) {
        // Each object has a material and a texture of its own, and the batch must still accept
        // both.
        const auto material = std::make_shared<Material>("Default", std::make_shared<Texture>(1, 1));
        const auto object = std::make_shared<BatchObject>(Square(), material, Vec3(x, 0, 0), Vec3(2));
        ASSERT_TRUE(batch.CheckInsertMesh(*object));
        batch.InsertBatchObject(object);
    }
    batch.CalculateBatch();
    ASSERT_EQ(batch.mesh()->vertices.size(), 8u);
    // Vertex 2 is the (1, 1) corner of the object at x = 10, which is placed first. Had the scale
    // of 2 been applied, x would be 12.
    EXPECT_EQ(batch.mesh()->vertices[2].position, Vec3(11, 1, 0));
}

TEST_F(LibraryTest, APlainBatchTakesOnlyItsOwnMaterialAndPlacesItsObjectsInTreeOrderUnscaled) {
    const auto material = std::make_shared<Material>();
    const auto far = std::make_shared<BatchObject>(Square(), material, Vec3(5, 0, 3), Vec3(2));
    const auto near = std::make_shared<BatchObject>(Square(), material, Vec3(0, 0, 1));
    const BatchMesh batch({}, material, false);
    // The material is compared by identity, so another default material is refused.
    EXPECT_FALSE(batch.CheckInsertMesh(std::make_shared<Material>().get(), far->Geometry->vertices));
    EXPECT_TRUE(batch.CheckInsertMesh(material.get(), far->Geometry->vertices));

    // With false the nearest comes first, so near fills vertices 0 to 3 and far 4 to 7, although
    // far is inserted earlier.
    BatchObjectTree tree({}, false);
    tree.Insert(far);
    tree.Insert(near);
    Mesh placed;
    BatchMesh::PlaceObjects(tree, placed);
    ASSERT_EQ(placed.vertices.size(), 8u);
    EXPECT_EQ(placed.vertices[2].position, Vec3(1, 1, 1));
    EXPECT_EQ(placed.vertices[6].position, Vec3(6, 1, 3));
    // Placing an empty tree clears what the mesh held before.
    BatchMesh::PlaceObjects(BatchObjectTree({}, false), placed);
    EXPECT_TRUE(placed.vertices.empty());
}

TEST_F(LibraryTest, ASkinnedPieceFollowsItsObject) {
    const auto material = std::make_shared<Material>();
    const Ref<Object> bone = Object::Create("Bone");
    SkinnedBatchMesh batch({}, material, true);
    batch.InsertBatchObject(std::make_shared<SkinnedBatchObject>(Square(), Vec3(5, 0, 0), bone, material));
    batch.CalculateBatch();
    // Moved after the batch was built; the next step must carry the vertex from (5, 0, 0) to (5,
    // 3, 0).
    bone->SetLocalPosition({0, 3, 0});
    host->Step();
    EXPECT_EQ(FindComponent<SkinnedMeshRenderer>()->mesh->vertices[0].position, Vec3(5, 3, 0));
}

} // namespace
