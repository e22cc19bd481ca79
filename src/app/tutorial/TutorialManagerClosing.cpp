/*
 * Carries out what happens as tutorial steps close: dialogs are shut, progress is saved, and the
 * end is recorded and reported. PlayTutorial awaits CheckOptionOnTutorialClose after each
 * completed step, then calls either EndTutorial and TutorialEndRequest or, at a save point,
 * CountSavePoint. Progress is kept in the user's profile, and each change to it here is followed
 * by SaveData.
 */
#include "app/tutorial/TutorialCalls.h"
#include "app/tutorial/TutorialManager.h"
#include "app/tutorial/TutorialTapMaskManager.h"
#include "board/scene/GameSceneController.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/user/MyData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserProfileData.h"
#include "engine/device/UsageEvents.h"
#include "ui/hud/HeaderController.h"
#include "ui/hud/TalkCharacterManager.h"
#include "ui/screens/MenuDialogManager.h"
#include "ui/screens/MenuManager.h"
#include "ui/screens/MenuSysManager.h"

namespace {

using TutorialDefs::Option;

/// The event with which the attribution service learns that a player has finished the tutorial.
constexpr auto TutorialCompletionEvent = "af_tutorial_completion";

Routine CloseAndWait(MenuDialogId id) {
    const auto& dialogs = MenuDialogManager::Instance();
    dialogs->CloseDialog(id);
    // Closing may take several frames, so this waits until the dialog is no longer found. One that
    // was not open lets it pass at once.
    co_await While([&dialogs, id] { return dialogs->IsFindDialog(id); });
}

Routine CloseDialogs(Option option) {
    const auto& dialogs = MenuDialogManager::Instance();
    if (!dialogs) co_return;
    switch (option) {
    case Option::CloseCityWindow: dialogs->CloseDialog(MenuDialogId::CityShop); break;
    case Option::CloseMissionWindow: dialogs->CloseDialog(MenuDialogId::Mission); break;
    case Option::CloseGachaWindow:
        // The single result has to be gone before the full dialog is told to close, so the two
        // never close at the same time.
        co_await CloseAndWait(MenuDialogId::GachaResultSingle);
        co_await CloseAndWait(MenuDialogId::GachaFull);
        break;
    default: break;
    }
}

void OpenDecoList() {
    const auto& scene = GameSceneController::Instance();
    if (!scene || scene->currentPhase() == GameSceneController::GamePhase::Deco) return;
    if (const auto& screens = MenuManager::Instance()) {
        // Goes through the header's own button handler, so the phase changes in the same way as by
        // a press.
        if (const auto header = screens->GetHeader<HeaderController>()) header->OnChangeToDecoButton();
    }
}

} // namespace

Routine TutorialManager::CheckOptionOnTutorialClose(Option option) {
    switch (option) {
    case Option::OffCharacter: TalkCharacterManager::Instance()->DestroyCharacter(); break;
    case Option::OpenDecoListWindow: OpenDecoList(); break;
    // Options without a case above end up in CloseDialogs, which ignores those it does not know. A
    // new option therefore needs a case in one of the two switches.
    default: co_await CloseDialogs(option); break;
    }
    // Waited for with each option, even one that did nothing.
    co_await NextFrame();
}

void TutorialManager::EndTutorial() {
    EndMasks();
    // Makes IsNowEnableTutorial false from here on, and lets Initialize recognize the finished
    // tutorial at the next board load.
    MyProfile().m_TutorialID = TutorialDefs::TutorialEndNo;
    MyData().SaveData();
    if (const auto& hud = GameMenuController::Instance()) {
        hud->OpenMenuAdditionalLinkDelay();
        hud->OpenRotationBannerFromTutorial();
        // The festival's notice, unlit through the tutorial, would stay so until the board is next set up.
        hud->OpenLimitedEventNoticeFromTutorial();
    }
    Service<AttributionService>().Send(TutorialCompletionEvent, {{"af_success", "true"}, {"af_content_id", "1"}});
}

void TutorialManager::CountSavePoint(const Step& step) {
    UserProfileData& profile = MyProfile();
    // Keeps a save point from counting twice. With 10 stored, finishing step 14 stores 14 and adds
    // one to the count; finishing 14 again finds 14 >= 14 and is just logged.
    if (profile.m_TutorialID >= m_PrevTutorialNo) {
        Log(LogLevel::Warning, fmt::format("Multiple Count up is detected : id {}", step.Id));
        return;
    }
    profile.m_TutorialID = m_PrevTutorialNo;
    // RestorePosition reads this count: below 2 the tutorial starts again from its first step.
    ++profile.m_TutorialPlayCount;
    MyData().SaveData();
}

// The tutorial is finished and saved already. Once the server has heard of it, it is not told again when the board
// is set up anew, as after a visit to a friend's map.
Routine TutorialManager::TutorialEndRequest() {
    const auto answer = co_await Call<NetworkRequestTutorialEnd>();
    Log(LogLevel::Info, fmt::format("TutorialEnd Result:{}", static_cast<int>(answer.result_code)));
    if (!answer) {
        Log(LogLevel::Warning, "TutorialEnd Error!!");
        // m_TutorialEnd stays false, which makes Initialize send the request again.
        co_return;
    }
    // The user data may have gone while the call was awaited.
    if (!UserDataManager::isExist()) co_return;
    MyProfile().m_TutorialEnd = true;
    MyData().SaveData();
}

void TutorialManager::TutorialExit() {
    if (const auto& talk = TalkCharacterManager::Instance()) talk->DestroyCharacter();
}

void TutorialManager::OnDestroyed() {
    DestroyFinger();
    SingletonComponent::OnDestroyed();
}

Ref<Object> TutorialUtility::CreateTutorialObject(const std::string& name, const Ref<Object>& parent) {
    // Without a parent the result is an empty reference, which callers have to expect.
    if (!parent) return {};
    const Ref<Object> object = Object::Create(name, parent);
    // Position and scale are relative to the parent, so the object sits at the parent's origin at
    // its size.
    object->SetLocalPosition(Vec3(0));
    object->SetLocalScale(Vec3(1));
    return object;
}
