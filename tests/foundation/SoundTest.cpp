/*
 * Plays tunes, effects, jingles and system sounds through the sound manager and checks which cues
 * the audio device reports as playing. The fixture swaps in silent one-second clips, so that
 * lengths are known and no real recordings are needed. Waiting then moves fades and endings along,
 * while the list test works on ranks alone.
 */
#include "data/user/MyData.h"
#include "data/user/UserProfileData.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "foundation/sound/SoundManager.h"
#include "tests/support/Journey.h"
#include "tests/support/SilentSound.h"

namespace {

using namespace SoundControl;
using testing::ElementsAre;

/// The game's assets, but that every cue except "missing" is one second long.
class AnySound : public AssetSource {
public:
    AssetPtr<Asset> FindAsset(std::string_view kind, std::string_view name) override {
        if (kind != SoundClip::Kind) return Service<AssetLibrary>().FindAsset(kind, name);
        return name == "missing" ? nullptr : SilentSecond(std::string(name));
    }
};

class SoundTest : public Journey {
protected:
    void SetUp() override {
        // The launch comes first, as it sets up the world and the manager used below. StopAll then
        // silences whatever the launch started.
        LaunchPrepared();
        World::Current().Provide<AssetSource>(std::make_shared<AnySound>());
        sounds = SoundManager::Instance();
        sounds->StopAll();
    }

    static std::vector<std::string> Playing() { return Service<AudioDevice>().NowPlaying(); }

    Ref<SoundManager> sounds;
};

} // namespace

TEST_F(SoundTest, TunesCrossFadeDuckAndDoNotRestart) {
    const auto first = sounds->BgmPlay("BGM_one", 0);
    Step();
    EXPECT_EQ(first->volume(), 1);
    EXPECT_FALSE(sounds->BgmPlay("BGM_one", 0));

    const auto second = sounds->BgmPlay("BGM_two", 2);
    // Halfway through a fade of 2 s both tunes are near half volume; the tolerance allows for the
    // frame in which the check falls.
    Wait(1);
    EXPECT_NEAR(first->volume(), 0.5f, 0.04f);
    EXPECT_NEAR(second->volume(), 0.5f, 0.04f);
    Wait(1.1f);
    // With false the tune stays on at volume 0 instead of stopping, so the device still lists it.
    sounds->BgmFadeOut(0.2f, false);
    Wait(0.3f);
    EXPECT_EQ(second->volume(), 0);
    EXPECT_THAT(Playing(), ElementsAre("BGM_two"));

    sounds->SystemPlay("SE_sys_error");
    // System sounds survive StopAll. The tune does not, so the same cue may start again
    // afterwards.
    sounds->StopAll();
    EXPECT_THAT(Playing(), ElementsAre("SE_sys_error"));
    EXPECT_TRUE(sounds->BgmPlay("BGM_two", 0));
}

TEST_F(SoundTest, AFullListDropsItsOldestAndRefusesWhatRanksLower) {
    const auto oldest = sounds->SePlay("SE_get_1");
    // The fourth effect pushes out the first. "missing" has no clip and must not cost a playing
    // sound its place.
    for (const char* cue : {"SE_get_2", "SE_get_3", "SE_get_4", "missing"}) {
        sounds->SePlay(cue);
    }
    EXPECT_THAT(Playing(), ElementsAre("SE_get_2", "SE_get_3", "SE_get_4"));

    Wait(1.2f);
    EXPECT_FALSE(oldest);
    for (const char* cue : {"SE_get_5", "SE_get_6", "SE_get_7"}) {
        EXPECT_TRUE(sounds->SePlay(cue)) << "the ended sounds have left the limit";
    }
}

TEST_F(SoundTest, AListKeepsTheHigherRankedFirstAndGivesUpTheOldestOfTheLowest) {
    // Two places, where a smaller number ranks higher. A full list accepts an equal or higher rank
    // and refuses a lower one.
    SoundPlayerList list(2);
    const auto older = list.Add(128);
    const auto newer = list.Add(128);
    EXPECT_TRUE(list.Check(128));
    EXPECT_FALSE(list.Check(200));

    // Takes the place of the older 128, so removing that one below frees nothing: 128 and 10 still
    // fill the list.
    const auto first = list.Add(10);
    list.Remove(*older);
    EXPECT_FALSE(list.Check(200)) << "the oldest of the lowest was given up already";
    list.Remove(*newer);
    EXPECT_TRUE(list.Check(200));
    list.Add(200);
    EXPECT_FALSE(list.Check(201));
    EXPECT_TRUE(list.Check(10));
    list.Remove(*first);
    EXPECT_TRUE(list.Check(255));

    // A limit of -1 means none, so even rank 255 is accepted after ten sounds.
    SoundPlayerList unlimited(-1);
    for (int play = 0; play < 10; ++play) {
        unlimited.Add(128);
    }
    EXPECT_TRUE(unlimited.Check(255));
}

TEST_F(SoundTest, KitButtonsClickUnlessEffectsAreSwitchedOff) {
    Service<AssetLibrary>().OpenAllPacks();
    const auto button = InstantiateTemplate("KitShopSample")->GetAllInChildren<Button>().back();
    button->click();
    EXPECT_THAT(Playing(), ElementsAre("SE_sys_tap"));

    sounds->StopAll();
    MyProfile().SetUserDataSeSetting(false);
    button->click();
    // Still heard with effects switched off, since jingles obey the music setting. Once that is
    // off too, the second jingle and the tune stay silent, while the system sound plays
    // regardless.
    sounds->JinglePlay("JINGLE_one");
    MyProfile().SetUserDataBgmSetting(false);
    sounds->JinglePlay("JINGLE_two");
    sounds->BgmPlay("BGM_one", 0);
    sounds->SystemPlay("SE_sys_error");
    EXPECT_THAT(Playing(), ElementsAre("JINGLE_one", "SE_sys_error"));
}
