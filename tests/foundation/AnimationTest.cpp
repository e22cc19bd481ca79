/*
 * Runs the animator, its helper functions and the effect manager over real built content, in
 * frames of fixed length. The fixture instantiates one animated sample, and Play moves the world
 * forward so that positions, colours, events and state names can be compared at exact times. The
 * last test instead packs faulty clip files and reads the error messages.
 */
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "foundation/CharacterUtility.h"
#include "foundation/effects/AnimationEvents.h"
#include "foundation/effects/AnimatorUtil.h"
#include "foundation/effects/EffectManager.h"
#include "foundation/effects/EffectUtility.h"
#include "tests/support/BuiltContent.h"
#include "tests/tools/PackTest.h"

namespace {

class AnimationTest : public testing::Test {
protected:
    // The asset source goes in first, since the template is instantiated from that content.
    AnimationTest() {
        world.Provide<AssetSource>(OpenBuiltContent());
        root = InstantiateTemplate("SampleAnimated");
        body = root->FindChild("Body");
        animator = root->Get<Animator>();
    }

    // Runs whole frames of 0.25 s, so 2.25 s takes nine. Quarters are exact in binary, so the
    // countdown reaches zero without a stray extra frame; a length that is no multiple of 0.25 is
    // rounded up.
    void Play(float seconds) {
        constexpr float FrameSeconds = 0.25f;
        for (; seconds > 0; seconds -= FrameSeconds) {
            world.RunFrame(FrameSeconds);
        }
    }

    // Declared before the references so that it exists when the constructor body fills them and is
    // destroyed after them.
    World world;
    Ref<Object> root;
    Ref<Object> body;
    Ref<Animator> animator;
};

using ClipPackTest = PackTest;

} // namespace

TEST_F(AnimationTest, ALoopCountsItsPlaysAndRaisesEachEventOnce) {
    int events = 0;
    root->Get<AnimationEventReciver>()->m_Event.Add(root, [&events] { ++events; });
    Play(2.25f);
    // Nine frames raise five events, so events follow the clip's time and not the frame count. The
    // normalized time keeps the finished plays in its whole part: 2.25 is two plays and a quarter.
    EXPECT_EQ(events, 5);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 2.25f);
    EXPECT_FLOAT_EQ(body->LocalPosition().x, 2.5f);
}

TEST_F(AnimationTest, ATriggeredStatePlaysOnceAndPutsEverythingBack) {
    const auto picture = body->Get<SpriteRenderer>();
    const auto watcher = root->Get<AnimatorStateMachineBehaviour>();
    int exits = 0;
    watcher->onStateExit = {root, [&exits] { ++exits; }};

    CharacterUtility::PlayMotion(MotionType::Happy, animator);
    Play(0.5f);
    EXPECT_TRUE(watcher->isPlaying());
    EXPECT_EQ(body->LocalScale(), Vec3(1.5f, 2, 1));
    EXPECT_EQ(picture->sortingOrder, 4);
    EXPECT_EQ(picture->sprite->Name(), "Icon_gold");
    EXPECT_FALSE(body->FindChild("Hat")->IsActive());
    Play(0.5f);
    EXPECT_EQ(ToPixel(picture->color), (Pixel{0x5a, 0x3d, 0x36, 0xff}));

    // By now the triggered state has ended by itself. Nothing here writes the scale, the sprite or
    // the hat back, so leaving the state must restore what it had overridden.
    Play(2);
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(body->LocalScale(), Vec3(1));
    EXPECT_EQ(picture->sprite->Name(), "Icon_happy");
    EXPECT_TRUE(body->FindChild("Hat")->IsActive());
}

TEST_F(AnimationTest, ABoolHoldsAStateWhoseOffsetRidesOnTheGamesOwnMoves) {
    CharacterUtility::PlayMotion(MotionType::Walk, animator);
    Play(1);
    // The game moves the body while the walk state is still adding its own offset. The 7 below is
    // this 5 plus an offset of 2; when the state ends, the offset goes and the 5 stays.
    body->SetLocalPosition(body->LocalPosition() + Vec3(0, 5, 0));
    Play(1);
    EXPECT_EQ(body->LocalPosition().y, 7);
    CharacterUtility::PlayMotion(MotionType::Idle, animator);
    Play(0.25f);
    EXPECT_EQ(body->LocalPosition().y, 5);
}

TEST_F(AnimationTest, ATransitionNeedsAllItsConditionsAndBlends) {
    using namespace AnimatorUtil;
    // Gear is already as the transition wants it, but Tired still blocks it. Clearing Tired later
    // lets Run begin without Gear being set again.
    animator->SetInteger("Gear", 2);
    animator->SetBool("Tired", true);
    Play(1);
    EXPECT_EQ(GetAnimatorPlaying(animator, "Idle"), AnimatorPlaying::Current);

    animator->SetBool("Tired", false);
    Play(0.5f);
    EXPECT_EQ(GetAnimatorPlaying(animator, "Idle"), AnimatorPlaying::Prev);
    EXPECT_EQ(GetAnimatorPlaying(animator, "Run"), AnimatorPlaying::Next);
    // Idle is merely being blended out here, and this call answers -1 instead of a time.
    EXPECT_EQ(GetAnimationNormalizedTime(animator, "Idle", true), -1);
    EXPECT_FLOAT_EQ(body->LocalPosition().x, 10);
    Play(1.25f);
    EXPECT_FALSE(IsAnimationEnd(animator, "Run"));
    Play(0.25f);
    EXPECT_TRUE(IsAnimationEnd(animator, "Run"));
    // A state that does not exist counts as ended, so waiting for a misspelt name finishes at
    // once.
    EXPECT_TRUE(IsAnimationEnd(animator, "Unknown"));
}

TEST_F(AnimationTest, ALayerJumpsToATimeAndStartsOverWithItsObject) {
    const int layer = AnimatorUtil::GetAnimationLayerIndex(animator, "Fade");
    // With the speed at zero, the second played below cannot move the layer on from the time it
    // jumped to.
    animator->speed = 0;
    animator->Play("Out", layer, 0.75f);
    // An unknown state leaves the earlier jump in force: three quarters through "Out" the alpha is
    // 1 - 0.75 = 0.25.
    animator->Play("Unknown", layer);
    Play(1);
    EXPECT_FLOAT_EQ(body->Get<SpriteRenderer>()->color.a, 0.25f);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(animator->StateName(layer), "");
}

TEST_F(AnimationTest, EffectsEndByTimeByTheirAnimationOrWhenStopped) {
    const auto effects = Object::Create("Effects")->Add<EffectManager>();
    const Ref<Object> fountain = Object::Create("Fountain");
    fountain->Add<ParticleSystem>()->loop = true;
    const Ref<Object> timed = effects->Create(fountain, 3.0f, false);
    const Ref<Object> looping = effects->Create(fountain, true);
    const Ref<Object> animated = effects->Create(root, true);
    const Ref<Object> stopped = effects->Create(root, true);
    const Ref<Object> missing = effects->Create(nullptr, true);
    effects->CreateDelay(root, body, 4, false);
    EffectUtility::StopEffect(stopped, true);

    Play(0.5f);
    EXPECT_TRUE(animated);
    EXPECT_FALSE(stopped || missing);
    Play(2.25f);
    EXPECT_FALSE(animated);
    EXPECT_TRUE(timed);
    // The frames so far add up to 2.75 s, and this one reaches the 3 s given to the timed effect.
    Play(0.25f);
    EXPECT_FALSE(timed);
    EXPECT_TRUE(looping);
    effects->DestoryAll();
    Play(1);
    EXPECT_FALSE(looping);
    EXPECT_TRUE(effects->FindSceneNode("SampleAnimated"));
}

TEST_F(ClipPackTest, MistakesNameTheirFileAndState) {
    const std::pair<std::string, std::string> cases[]{
        {"{tracks: {Body/size: 1}}", "state 'Idle': track 'Body/size': unknown property"},
        {"{tracks: {Image.fil: 1}}", "unknown component or field"},
        {"{tracks: {sprite: Nothing}}", "unknown sprite"},
        {"{tracks: {x: {1: 0, 0: 1}}}", "out of order"},
        {"{tracks: {x: [0, 1]}}", "needs the state's length"},
        {"{events: {0: NoSuchHandler}}", "unknown handler"},
        {"{next: Gone}", "unknown state"},
    };
    for (const auto& [state, error] : cases) {
        Write("clips/cat.yaml", "Cat: {states: {Idle: " + state + "}}");
        EXPECT_THAT(Pack(), testing::AllOf(testing::HasSubstr("cat.yaml:1"), testing::HasSubstr(error)));
    }
}
