/*
 * Runs the opening movie as four steps around MovieMenu. The first uncovers the scene, loads
 * sounds and starts the movie; the second polls for its end; the last two record it as seen, fade
 * out, clean up and move on.
 */
#include "app/movie/MovieMain.h"

#include "app/movie/MovieMenu.h"
#include "app/steps/StepWork.h"
#include "data/user/UserDataManager.h"
#include "engine/scene/Describe.h"
#include "ui/screens/MenuSceneTrans.h"
#include "ui/screens/MenuSysManager.h"

DESCRIBE(MovieMain, Component) {}

namespace {

constexpr float UncoverSeconds = 0.1f;

class MovieSubInit : public StepSubBase {
    RoutineOf<int> Run() override {
        StepWork::HideLoading();
        SystemFade().SetFadeColor(UIFade::ColorTypes::Black);
        // Not awaited here, so the fade runs while the sounds load; the step goes on when both are
        // done.
        const RoutineHandle uncovering = SystemFade().FadeIn(UncoverSeconds);
        co_await StepWork::LoadTitleSounds();
        co_await uncovering;

        const auto menu = MovieMenu::Instance();
        // A failed load also counts as an end, so this wait does not hang on it.
        co_await Until([&] { return menu->IsMovieReady() || menu->IsMovieEnd(); });
        if (!menu->IsMovieEnd()) menu->PlayMovie();
        co_return MovieMain::MAIN;
    }
};

class MovieSubMain : public StepSubBase {
    int SubStep() override { return MovieMenu::Instance()->IsMovieEnd() ? MovieMain::FADEOUT : MovieMain::LOOP; }
};

class MovieSubFadeOut : public StepSubBase {
    RoutineOf<int> Run() override {
        // Reached by a finished, skipped or failed movie alike.
        MyData().SetMovieDisplayed();
        co_await StepWork::FadeToBlack();
        co_return MovieMain::DESTORY;
    }
};

class MovieSubDestory : public StepSubBase {
    RoutineOf<int> Run() override {
        MovieMenu::Instance()->DestroyObjects();
        MenuSceneTrans::GotoGame();
        co_return RETURN_LOOP;
    }
};

} // namespace

Ref<StepSubBase> MovieMain::CreateStep(int step) {
    return CreateSubClass<MovieSubInit, MovieSubMain, MovieSubFadeOut, MovieSubDestory>(step);
}
