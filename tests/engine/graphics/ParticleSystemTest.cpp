/*
 * Steps particle systems frame by frame and checks when they count as stopped, when as alive and
 * where their particles are drawn. Stopped concerns the emission and alive the particles still in
 * flight, so the tests step past one end and then the other.
 */
#include "engine/graphics/ParticleSystem.h"

#include "tests/engine/graphics/DrawingTest.h"

using namespace engine;

TEST_F(DrawingTest, ParticlesOutliveTheEmissionAtThePlaybackSpeed) {
    const auto particles = AddAt<ParticleSystem>({});
    particles->burst = 5;
    particles->duration = 0.2f;
    particles->speed = 2;
    host->Step(10);
    EXPECT_EQ(particles->ParticleCount(), 5);
    EXPECT_FALSE(particles->IsStopped());
    // At double speed these seven further steps take the particles past the end of their life.
    host->Step(7);
    EXPECT_FALSE(particles->IsAlive());
    EXPECT_TRUE(particles->IsStopped());
}

TEST_F(DrawingTest, StoppingALoopStopsItsChildrenAndLetsParticlesFinish) {
    const auto parent = AddAt<ParticleSystem>({});
    const auto child = Object::Create("Child", parent->GetObject())->Add<ParticleSystem>();
    child->loop = true;
    child->rate = 10;
    host->Step(100);
    // A steady count is the rate times the life, so about 10 at a rate of 10 means a life of about
    // one second. The tolerance covers a birth or death at the edge of a frame.
    EXPECT_NEAR(child->ParticleCount(), 10, 1);

    parent->Stop();
    EXPECT_TRUE(child->IsStopped());
    EXPECT_TRUE(parent->IsAlive());
    host->Step(31);
    EXPECT_FALSE(parent->IsAlive());
}

TEST_F(DrawingTest, ParticlesFlyWithTheirObjectUnlessTheyLeaveATrail) {
    const auto particles = AddAt<ParticleSystem>({});
    particles->burst = 1;
    // Equal ends leave no room for chance: the particle flies straight up at speed 9.
    particles->direction = {90, 90};
    particles->launchSpeed = {9, 9};
    particles->colors = {ToColor(Red)};
    host->Step(11);
    particles->GetObject().SetLocalPosition({5, 0, 0});
    EXPECT_EQ(Seen({5, 3}), Red);
    // No step lies between the two pictures, so the same particle is drawn first beside its moved
    // object and then where it was let go, at x = 0.
    particles->leavesTrail = true;
    EXPECT_EQ(Seen({0, 3}), Red);
}
