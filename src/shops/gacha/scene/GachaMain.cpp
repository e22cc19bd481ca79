/*
 * Runs the gacha scene as a chain of steps that name their successor by number. The first brings
 * up screens, sounds and user data, the second loads the master tables and reports the resources
 * as loaded, and the third holds until the scene is told to end. After the fade-out step, the last
 * one asks for the game scene's menu.
 */
#include "shops/gacha/scene/GachaMain.h"

#include "data/master/MasterDataManager.h"
#include "data/user/UserDataManager.h"
#include "engine/scene/Describe.h"
#include "foundation/sound/SoundManager.h"
#include "ui/screens/MenuManager.h"
#include "ui/screens/MenuSysManager.h"

DESCRIBE(GachaMain, Component) {}

namespace {

using MasterData::DataCategory;

class GachaSubInit : public StepSubBase {
    RoutineOf<int> Run() override {
        SystemFade().SetFadeColor(UIFade::ColorTypes::Black);
        const auto& screens = MenuManager::Instance();
        screens->Initizalize();
        const auto sounds = SoundControl::SoundManager::Instance();
        if (!sounds->isLoadedSettingFile()) co_await sounds->LoadSettingData();
        co_await sounds->LoadSoundData("sound_clips_title", true);
        co_await sounds->LoadSoundData("sound_clips_game", false);
        // The screens were started above; the user data is not set up until they report ready.
        co_await Until([&screens] { return screens->IsInitialize(); });
        UserDataManager::Instance()->Initialize();
        co_return GachaMain::FADEIN;
    }
};

class GachaSubFadeIn : public StepSubBase {
    RoutineOf<int> Run() override {
        for (const DataCategory category : {DataCategory::Preset, DataCategory::Common, DataCategory::Game}) {
            // Tables already loaded are passed over, so coming from a scene that has them costs no
            // second load.
            if (!Master().IsInitialize(category)) co_await Master().Load(category);
        }
        GachaMain::Instance()->OnLoadResoursesFinish();
        co_await NextFrame();
        co_return GachaMain::MAIN;
    }
};

/// Holds for as long as the scene lives, unless the scene is told to end.
class GachaSubMain : public StepSubBase {
    int SubStep() override { return GachaMain::Instance()->IsEnding() ? GachaMain::FADEOUT : GachaMain::LOOP; }
};

using GachaSubFadeOut = PassThroughStep<GachaMain::DESTROY>;

class GachaSubDestory : public StepSubBase {
    RoutineOf<int> Run() override {
        if (const auto& screens = MenuManager::Instance()) screens->NextMenu(MenuId::GameScene);
        co_return RETURN_LOOP;
    }
};

} // namespace

Ref<StepSubBase> GachaMain::CreateStep(int step) {
    // The types stand in the order of STEPMAIN, from INIT at 0 to DESTROY at 4, and a change to
    // one needs the same change to the other.
    return CreateSubClass<GachaSubInit, GachaSubFadeIn, GachaSubMain, GachaSubFadeOut, GachaSubDestory>(step);
}
