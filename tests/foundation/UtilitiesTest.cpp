/*
 * Checks the small helpers that the rest of the program leans on: screen fitting, scene searches,
 * background file access, easing, versions, bits, level geometry and asset lists. Tests that need
 * objects, a screen or frames use the host fixture; the others are pure calculations. Most of
 * these go through tables of an actual and an expected value, chosen so that the result can be
 * worked out by hand.
 */
#include "engine/ui/CanvasScaler.h"
#include "foundation/Bitset32.h"
#include "foundation/Math.h"
#include "foundation/SceneNodeUtil.h"
#include "foundation/iPhoneScreen.h"
#include "foundation/qmlib/Easing.h"
#include "foundation/qmlib/IntegerExtension.h"
#include "foundation/qmlib/VectorExtensions.h"
#include "foundation/qmlib/VersionStringUtility.h"
#include "foundation/storage/DictionaryAssetTemplate.h"
#include "foundation/storage/ListAssetTemplate.h"
#include "foundation/storage/StorageFileIO.h"
#include "tests/support/HostTest.h"

#include <gmock/gmock.h>

using UtilitiesTest = HostTest;

TEST_F(UtilitiesTest, ANarrowScreenFitsTheWidthAndMovesPinnedItemsOut) {
    using iPhoneScreen::AlignType;
    const auto scaler = Object::Create("Canvas")->Add<CanvasScaler>();
    // A 4:3 screen is fitted by its width, which leaves spare height, so items pinned to the lower
    // edge move down into it. The wide screen further on is fitted by its height and needs no
    // shift. Initialize is called again after each resize, before the results are read.
    host->Resize(2048, 1536);
    iPhoneScreen::Initialize(*scaler);
    EXPECT_EQ(scaler->match, ScreenMatch::Width);
    EXPECT_NEAR(iPhoneScreen::GetBiasScreenAlignY(AlignType::Lower), -125.25f, 0.01f);
    host->Resize(2436, 1125);
    iPhoneScreen::Initialize(*scaler);
    EXPECT_EQ(scaler->match, ScreenMatch::Height);
    EXPECT_EQ(iPhoneScreen::GetBiasScreenAlignY(AlignType::Upper), 0);
}

TEST_F(UtilitiesTest, SearchesGoDepthFirstButLayersSkipWhatIsOff) {
    const auto root = Object::Create("Match");
    const auto hidden = Object::Create("Matchbox", root);
    const auto deep = Object::Create("Match", hidden);
    const auto sibling = Object::Create("Match", root);
    hidden->SetActive(false);
    // The root bears the name too but is not part of its own search. The hidden branch is searched
    // although it is inactive, and its child comes before the sibling.
    EXPECT_EQ(SceneNodeUtil::FindChildSceneNode(root, "Match"), deep);
    EXPECT_THAT(SceneNodeUtil::FindChildSceneNodes(root, "Match"), testing::ElementsAre(deep, sibling));
    EXPECT_THAT(SceneNodeUtil::FindChildSceneNodesContainsName(root, "Match"),
                testing::ElementsAre(hidden, deep, sibling));

    // A lazy walk sees a child added while it goes on, and the next walk starts again from the first.
    const auto walk = SceneNodeUtil::FindChildSceneNodesEnumerable(root, "Match");
    std::vector<Ref<Object>> walked;
    for (const Ref<Object>& found : walk) {
        walked.push_back(found);
        // The new child comes after the one just found and before the sibling, so this walk meets
        // three objects. Creating it only once keeps the second walk at three as well.
        if (found == deep) Object::Create("Match", hidden);
    }
    EXPECT_EQ(walked.size(), 3u);
    EXPECT_EQ(std::ranges::distance(walk.begin(), walk.end()), 3);
    // The direct parent, "Matchbox", only contains the name; the search upwards wants it exactly
    // and goes on to the root.
    EXPECT_EQ(SceneNodeUtil::FindParentSceneNode(deep, "Match"), root);
    SceneNodeUtil::SetLayerRecursive(root, 3);
    EXPECT_EQ(sibling->Layer(), 3);
    // The inactive object stops the descent, so its child keeps its old layer although it is
    // itself switched on.
    EXPECT_EQ(deep->Layer(), 0);
}

TEST_F(UtilitiesTest, FilesTravelInTheBackgroundAndStayInTheirFolder) {
    StorageFileIO files;
    const std::string bytes(10000, 'x');
    ASSERT_TRUE(files.WriteAsync("packs/one", bytes));
    // The result is handed over in a host step, so the write still counts as running here, however
    // fast the disk is.
    EXPECT_TRUE(files.IsWriteAsync());
    host->Step();
    EXPECT_TRUE(files.IsWriteSuccess());
    ASSERT_TRUE(files.ReadAsync("packs/one"));
    host->Step();
    EXPECT_EQ(files.GetReadData(), bytes);

    // Joined with "or", so all three must be false: a read that cannot start is neither running
    // nor successful.
    EXPECT_FALSE(files.ReadAsync("missing") || files.IsReadAsync() || files.IsReadSuccess());
    for (const std::string& name : {std::string("packs/../../out"), (folder.Path() / "out").string()}) {
        // The successful write above must not linger: a refused one clears the success flag.
        EXPECT_FALSE(files.Write(name, "x") || files.WriteAsync(name, "x") || files.IsWriteSuccess()) << name;
    }
}

TEST(Easing, FollowsItsFormulasAlsoBeyondTheEnd) {
    using namespace QMLib::Easing;
    // Arguments are start, end, time and duration. Linear runs on past its end: 10 + (20 - 10) *
    // 15 / 10 = 25. Quadratic ease-out at a quarter gives 1 - 0.75 * 0.75 = 0.4375. Exponential
    // ease-out stops just short of its end: 1024 * (1 - 1/1024) = 1023.
    const std::pair<float, float> cases[]{
        {Linear(10.0f, 20, 15, 10), 25},
        {Quadratic::EaseOut(0.0f, 1, 1, 4), 0.4375f},
        {Cubic::EaseInOut(0.0f, 1, 3, 4), 0.9375f},
        {Quartic::EaseIn(Vec2(0), Vec2(16), 1, 2).y, 1},
        {Sinusoidal::EaseOut(0.0f, 1, 1, 3), 0.5f},
        {Sinusoidal::EaseInOut(0.0f, 1, 2, 3), 0.75f},
        {Exponential::EaseOut(0.0f, 1024, 1, 1), 1023},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_NEAR(actual, expected, 1e-4f);
    }
}

TEST(Versions, AreComparedNumberByNumber) {
    // The current version must be at least the required one. Missing parts count as zero, so 1.2
    // satisfies 1.2.0, and 10 is more than 9 although it sorts before it as text. A part that is
    // no number fails the comparison instead of counting as zero.
    const std::tuple<const char*, const char*, bool> cases[]{
        {"1.2.3", "1.2", true}, {"1.2", "1.2.0", true}, {"1.2", "1.2.1", false},
        {"1.10", "1.9", true},  {"2 0", "1.9", true},   {"1.x", "1.0", false},
    };
    for (const auto& [current, required, isModern] : cases) {
        EXPECT_EQ(QMLib::VersionStringUtility::IsModern(current, required), isModern) << current << " " << required;
    }
}

TEST(Bits, WrapAndCount) {
    using namespace QMLib::IntegerExtension;
    // Index 33 wraps round to bit 1, giving 2; the flip of bit 0 makes it 3, and clearing that bit
    // leaves 2.
    EXPECT_EQ(App::Utility::Bitset32().Set(33).Flip(0).Set(0, false).ToUlong(), 2u);
    EXPECT_EQ(CountBit(-1), 32);
    // Zero has no highest bit, hence -1 rather than an index.
    EXPECT_EQ(GetMSB(0), -1);
    EXPECT_EQ(GetMSB(65536), 16);
    EXPECT_EQ(RoundupPow2(5), 8);
    // Negative values round up to the smallest power, 1.
    EXPECT_EQ(RoundupPow2(-5), 1);
}

TEST(LevelGeometry, IgnoresHeight) {
    using namespace App::Math;
    // Inputs have heights such as 5, 9 and 7, while the expected results lie at height 0. Points
    // that differ in height alone give a zero direction, not a division by zero. The turn is
    // limited to 30 degrees and keeps the length 2: (2 cos 30, 2 sin 30) = (1.73, 1).
    const std::pair<Vec3, Vec3> cases[]{
        {GetDirectionToTarget({0, 5, 0}, Vec3(0)), Vec3(0)},
        {GetHorizonDirection({3, 9, 4}, Vec3(0)), {0.6f, 0, 0.8f}},
        {RotateToTarget({0, 7, 1}, Vec3(0), {2, 0, 0}, glm::radians(30.0f)), {std::sqrt(3.0f), 0, 1}},
        {NearestPointOnLineXZ({0, 4, 0}, {1, 0, 1}, {2, 0, 0}), {1, 0, 1}},
        {ClampCircle({1, 0, 0}, {2, 5, 0}, Vec3(0), 3), {2, 0, 0}},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_LT(glm::distance(actual, expected), 1e-4f) << expected.x << ", " << expected.z;
    }
}

TEST(AssetLists, ReplaceEqualEntriesAndFindTheFirstOfAName) {
    const auto first = std::make_shared<Asset>();
    first->SetName("Die");
    ObjectListAsset list;
    list.Add(first);
    list.Add(std::make_shared<Asset>(*first));
    list.Add(first);
    // Entries are equal when they are the same object: the copy is added although it has the same
    // name, while the repeated one takes its old place and so is still found first.
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Get("Die"), first);
    EXPECT_EQ(list.GetIndex("die"), -1);

    DictionaryAssetTemplate<int, int> dictionary;
    dictionary.Add(1, 10);
    dictionary.Add(1, 20);
    EXPECT_EQ(dictionary.Count(), 1);
    // A second value under the same key replaces the first.
    EXPECT_EQ(dictionary.Get(1), 20);
}
