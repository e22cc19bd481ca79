/*
 * Checks when sounds end, with and without a sound card. In a headless world, frame time drives
 * the one-second clip, so the tests count frames of 1/30 s. With a card, the time passed to Update
 * does not end a voice.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/PlatformServices.h"
#include "engine/scene/World.h"
#include "tests/support/SilentSound.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Sounds : public testing::Test {
protected:
    Sounds() {
        ProvidePlatformServices(m_World, {.folders = Folders::Below(m_Folder.Path()), .isHeadless = true});
        m_Source = Object::Create("Speaker")->Add<AudioSource>();
        m_Source->clip = SilentSecond("beep");
    }

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            m_World.RunFrame(1.0f / 30);
        }
    }

    // Declared before the world, so it is destroyed after it and the folder outlasts the services
    // that use it.
    TemporaryFolder m_Folder;
    World m_World;
    Ref<AudioSource> m_Source;
};

TEST_F(Sounds, EndByFrameTimeNotCountingAPause) {
    m_Source->Play();
    RunFrames(20);
    m_Source->SetPaused(true);
    // Two seconds of pause, longer than the clip. Without them, 20 + 8 frames make 0.93 s, still
    // playing, and four more make 1.07 s, past the end.
    RunFrames(60);
    m_Source->SetPaused(false);
    RunFrames(8);
    EXPECT_TRUE(m_Source->IsPlaying());
    RunFrames(4);
    EXPECT_FALSE(m_Source->IsPlaying());
    EXPECT_THAT(Service<AudioDevice>().Played(), ElementsAre("beep"));
}

TEST_F(Sounds, ALoopLastsUntilItsSourceIsGone) {
    m_Source->loop = true;
    m_Source->Play();
    // Three seconds, so the one-second clip has to have started over.
    RunFrames(90);
    EXPECT_THAT(Service<AudioDevice>().NowPlaying(), ElementsAre("beep"));
    m_Source->Destroy();
    RunFrames(1);
    EXPECT_THAT(Service<AudioDevice>().NowPlaying(), testing::IsEmpty());
}

TEST_F(Sounds, WithASoundCardTheCardDecidesWhenTheyEnd) {
    // Has to be set before the device is made, since SDL picks its driver when audio is opened.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    AudioDevice device(true);
    const auto voice = device.Play({.clip = SilentSecond("beep")});
    device.SetSuspended(false);
    // Five seconds would end the clip if frame time counted.
    device.Update(5);
    EXPECT_FALSE(voice->hasEnded);
}

TEST_F(Sounds, BytesThatAreNoWavAreRefused) {
    EXPECT_THROW(SoundClip("RIFF"), std::runtime_error);
    EXPECT_THROW(SoundClip(""), std::runtime_error);
}

} // namespace
} // namespace engine
