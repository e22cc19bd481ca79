/*
 * Sets up the title scene as a chain of steps, each returning the number of the one that follows.
 * The first prepares menus, sounds and user data, the second loads the preset tables, and the
 * third rests until it is told to leave. Reaching MAIN is also what lets the title screen open.
 */
#include "app/title/TitleMain.h"

#include "app/steps/StepWork.h"
#include "app/title/TitleSubMain.h"
#include "app/tutorial/TutorialTapMaskManager.h"
#include "data/master/MasterDataManager.h"
#include "data/user/UserDataManager.h"
#include "engine/scene/Describe.h"
#include "foundation/sound/SoundManager.h"
#include "ui/hud/TelopManager.h"
#include "ui/screens/MenuManager.h"
#include "ui/screens/MenuSysManager.h"

DESCRIBE(TitleMain, Component) {}

namespace {

class TitleSubInit : public StepSubBase {
    RoutineOf<int> Run() override {
        SystemFade().SetFadeColor(UIFade::ColorTypes::Black);
        MenuManager::Instance()->Initizalize();
        MenuManager::Instance()->Setup();
        // Awaited before the music below is started, so that the sound settings and built-in
        // sounds have been loaded by then.
        co_await StepWork::LoadTitleSounds();
        MyData().Initialize();
        SoundControl::SoundManager::Instance()->BgmPlay("BGM_title");
        co_return TitleMain::FADEIN;
    }
};

class TitleSubFadeIn : public StepSubBase {
    RoutineOf<int> Run() override {
        StepWork::HideLoading();
        co_await Master().Load(DataCategory::Preset);
        co_return TitleMain::MAIN;
    }
};

class TitleSubFadeOut : public StepSubBase {
    RoutineOf<int> Run() override {
        co_await StepWork::FadeToBlack();
        co_return TitleMain::DESTORY;
    }
};

using TitleSubDestory = StepSubBase;

/// The system canvas outlives the board, and may still show things of it.
void ClearSystemCanvas(const MenuSysManager& system) {
    if (const auto mask = system.GetTutorialTapMask()) mask->SetActive(false);
    if (const auto telops = system.GetTelopManager()) telops->DestoryAll();
}

} // namespace

void TitleMain::OnAwake() {
    // Must precede the base call, which creates and initializes step 0 at once.
    if (const auto& system = MenuSysManager::Instance()) ClearSystemCanvas(*system);
    StepMainBase::OnAwake();
}

Ref<StepSubBase> TitleMain::CreateStep(int step) {
    // The position in this list is the step's number, so the order must match STEPMAIN: INIT is 0
    // and gives TitleSubInit, MAIN is 2 and gives TitleSubMain.
    return CreateSubClass<TitleSubInit, TitleSubFadeIn, TitleSubMain, TitleSubFadeOut, TitleSubDestory>(step);
}
