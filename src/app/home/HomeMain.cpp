/*
 * Runs the home scene's start as steps, each of which returns the number of the next. The first
 * shows the loading indicator while the menus are set up, and the second hides it and fades in.
 */
#include "app/home/HomeMain.h"

#include "app/steps/StepWork.h"
#include "engine/scene/Describe.h"
#include "ui/screens/MenuManager.h"
#include "ui/screens/MenuSysManager.h"
#include "ui/screens/system/MenuTipsView.h"

DESCRIBE(HomeMain, Component) {}

namespace {

class HomeSubInit : public StepSubBase {
    RoutineOf<int> Run() override {
        MenuSysManager::Instance()->GetIndicator()->Show(MenuIndicator::Types::Loading);
        MenuSysManager::Instance()->GetTipsView()->Show("Init");
        MenuManager::Instance()->Initizalize();
        co_return HomeMain::FADEIN;
    }
};

class HomeSubFadeIn : public StepSubBase {
    RoutineOf<int> Run() override {
        StepWork::HideLoading();
        co_await SystemFade().FadeIn(StepWork::FadeSeconds);
        co_return HomeMain::MAIN;
    }
};

using HomeSubMain = StepSubBase;

} // namespace

Ref<StepSubBase> HomeMain::CreateStep(int step) {
    // Classes are picked by position, so their order must match STEPMAIN.
    return CreateSubClass<HomeSubInit, HomeSubFadeIn, HomeSubMain>(step);
}
