/*
 * Runs a scene change as one routine, from the loading indicator through the empty scene to the
 * new one. Both public entries only note whether tips are wanted and then call LoadScene, which
 * replaces the routine under way.
 */
#include "app/SceneLoader.h"

#include "data/master/MasterDataManager.h"
#include "ui/screens/MenuSysManager.h"
#include "ui/screens/system/MenuTipsView.h"

namespace {

constexpr auto EmptyScene = "SceneLoader";

} // namespace

void SceneLoader::SceneLoadAsync(SceneType type, Parameter param) {
    m_Tips = false;
    LoadScene(type, std::move(param));
}

void SceneLoader::SceneLoadAsyncAndTips(SceneType type, Parameter param) {
    m_Tips = true;
    LoadScene(type, std::move(param));
}

void SceneLoader::LoadScene(SceneType type, Parameter param) {
    // The old routine must end first, or both would go on loading scenes and writing the same
    // flags.
    m_Switch.Stop();
    m_IsLoad = true;
    m_Switch = StartRoutine(Switch(type, std::move(param)));
}

Routine SceneLoader::Switch(SceneType type, Parameter param) {
    co_await Master().Load(DataCategory::Common);
    ShowLoading();

    const auto emptying = World::Current().LoadScene(EmptyScene);
    co_await Until([&] { return emptying->isDone; });

    Progress = SceneLoad().Progress();
    // The wait comes before the new scene is asked for, so its loading time is added to this
    // second.
    co_await Seconds(m_WaitTimeMin);
    const auto load = World::Current().LoadScene(EnumName(type));
    co_await Until([&] { return load->isDone; });
    Progress = load->Progress();

    // Initialize comes last, so it finds IsLoad() false and, unless DontHideOnLoadScene is set,
    // the indicator hidden.
    m_IsLoad = false;
    if (!DontHideOnLoadScene) HideLoading();
    if (param) param->Initialize();
}

void SceneLoader::ShowLoading() const {
    const auto& system = MenuSysManager::Instance();
    system->GetIndicator()->Show(MenuIndicator::Types::Loading);
    if (m_Tips) system->GetTipsView()->Show();
}

void SceneLoader::HideLoading() {
    const auto& system = MenuSysManager::Instance();
    system->GetIndicator()->Hide(MenuIndicator::Types::Loading);
    // Clears the flag as it reads it, so a second call leaves the tips view alone.
    if (std::exchange(m_Tips, false)) system->GetTipsView()->Hide();
}
