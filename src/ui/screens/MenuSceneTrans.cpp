#include "ui/screens/MenuSceneTrans.h"

#include "app/SceneLoader.h"
#include "data/user/OtherUserDataManager.h"
#include "engine/host/Application.h"
#include "foundation/effects/EffectManager.h"
#include "foundation/sound/SoundManager.h"
#include "net/content/ResourceManager.h"

namespace MenuSceneTrans {
namespace {

using SceneType = SceneLoader::SceneType;

void Goto(SceneType scene) {
    if (const auto& effects = EffectManager::Instance()) effects->DestoryAll();
    if (const auto& sounds = SoundControl::SoundManager::Instance()) sounds->StopAll();
    if (scene == SceneType::TitleScene && ResourceManager::isExist()) {
        ResourceManager::Instance()->UnLoadResource(ResourceManager::UnLoadFlg::ForceUnLoad);
    }
    SceneLoader::Instance()->SceneLoadAsync(scene);
}

} // namespace

void GotoTitle() {
    // Every way to the title ends a visit, so that the next start opens the player's own board with their own data.
    if (OtherUserDataManager::isExist()) OtherUserDataManager::Instance()->AllClear();
    Goto(SceneType::TitleScene);
}

void GotoHome() {
    Goto(SceneType::HomeScene);
}

void GotoGame() {
    // The board shows the map of the player being visited until the way home forgets them, and another player's map
    // has bars of its own: a return from the gacha's scene in the middle of a visit goes back to the visit.
    const bool isVisiting = !OtherUserDataManager::VisitedUserId().empty();
    Goto(isVisiting ? SceneType::OtherUserScene : SceneType::GameScene);
    SceneLoader::Instance()->DontHideOnLoadScene = true;
}

void GotoGacha() {
    Goto(SceneType::GachaScene);
}

void GotoFriendMap() {
    Goto(SceneType::OtherUserScene);
}

void GotoMovie() {
    Goto(SceneType::MovieScene);
}

void ApplicationQuit() {
    Service<Application>().Quit();
}

} // namespace MenuSceneTrans
