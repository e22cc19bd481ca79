/*
 * Plays the logo in the first step: uncovered from white, held, then covered in black. Three
 * pass-through steps then lead to the last, which destroys the logo's view and loads the title
 * scene.
 */
#include "app/logo/CIMain.h"

#include "app/logo/CIMenuSysManager.h"
#include "app/steps/StepWork.h"
#include "engine/scene/Describe.h"
#include "ui/screens/UIFade.h"

DESCRIBE(CIMain, Component) {}

namespace {

constexpr float BlankSeconds = 0.1f;
constexpr float HoldSeconds = 3;

class CISubInit : public StepSubBase {
    RoutineOf<int> Run() override {
        const Ref<UIFade> fade = CIMenuSysManager::Instance()->GetFade();
        const Ref<Object> logo = CIMenuSysManager::Instance()->GetCIView();
        fade->SetFadeColor(UIFade::ColorTypes::White);
        co_await Seconds(BlankSeconds);

        // Switched on while the fade still covers the view, so the logo appears gradually.
        logo->SetActive(true);
        co_await fade->FadeIn(StepWork::FadeSeconds);
        co_await Seconds(HoldSeconds);

        // The color changes while the fade is clear, so the switch from white to black is not
        // seen.
        fade->SetFadeColor(UIFade::ColorTypes::Black);
        co_await fade->FadeOut(StepWork::FadeSeconds);
        logo->SetActive(false);
        co_return CIMain::FADEIN;
    }
};

using CISubFadeIn = PassThroughStep<CIMain::MAIN>;
using CISubMain = PassThroughStep<CIMain::FADEOUT>;
using CISubFadeOut = PassThroughStep<CIMain::DESTORY>;

class CISubDestory : public StepSubBase {
    RoutineOf<int> Run() override {
        CIMenuSysManager::Instance()->DestroyCIObjects();
        World::Current().LoadScene("TitleScene");
        co_return RETURN_LOOP;
    }
};

} // namespace

Ref<StepSubBase> CIMain::CreateStep(int step) {
    // The order must match STEPMAIN, as the step number picks the class.
    return CreateSubClass<CISubInit, CISubFadeIn, CISubMain, CISubFadeOut, CISubDestory>(step);
}
