/*
 * Handles the ways out of the board and the change of game day. Each exit runs as a task on top of
 * the stack and ends in LeaveFor, which requests the next scene and then never finishes. Touches
 * and pauses feed m_DayBorder; a crossed border opens one dialog, whose closing leads to the title
 * through TitleJump.
 */
#include "board/scene/GameSceneController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserDataManager.h"
#include "engine/input/Input.h"
#include "foundation/InGameDateTime.h"
#include "foundation/sound/SoundManager.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuManager.h"
#include "ui/screens/MenuSceneTrans.h"
#include "ui/screens/MenuSysManager.h"

namespace {

constexpr float MusicFadeSeconds = 1;

/// Between frames, the frame's time may be hours old.
DateTime FreshTime() {
    return InGameDateTime::isExist() ? InGameDateTime::Instance()->calcNow() : GameNow();
}

} // namespace

Routine GameSceneController::GoTitle() {
    // Saving comes first because LeaveFor does not return.
    MyData().SaveData();
    co_await LeaveFor(MenuId::TitleScene);
}

Routine GameSceneController::LeaveFor(MenuId scene) {
    // Music still waiting to start would otherwise begin after the fade-out.
    m_DelayedMusic.Stop();
    SoundControl::SoundManager::Instance()->BgmFadeOut(MusicFadeSeconds, true);
    co_await NextFrame();
    const auto& screens = MenuManager::Instance();
    if (screens && screens->IsInitialize()) {
        // A screen change already under way is allowed to end, so that this request does not
        // collide with it.
        co_await Until([&] { return screens->GetNextMenuId() == MenuId::None; });
        screens->NextMenu(scene);
    } else {
        // The loading has failed, and the screen is still covered.
        MenuSceneTrans::GotoTitle();
    }
    // Nothing below this task plays on while the scene fades out.
    co_await Until([] { return false; });
}

DateTime GameSceneController::GetBorderTime() const {
    return DayBorder::Before(FreshTime());
}

void GameSceneController::CheckInput() {
    const auto hasBegun = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
    // Only the start of a touch counts; a finger held across 04:00 is noticed at the next touch.
    if (std::ranges::any_of(Service<Input>().Touches(), hasBegun)) m_DayBorder.NoteTouch(FreshTime());
}

bool GameSceneController::CheckInputBeyondTheBorder() {
    // A touch only sets the flag. The dialog waits until this is called, whereas a resume opens it
    // at once.
    if (m_DayBorder.IsCrossedByTouch()) OpenDayBorderDialog();
    return m_ReloginDialogActive;
}

void GameSceneController::OnPaused() {
    m_DayBorder.NotePause(FreshTime());
}

void GameSceneController::OnResumed() {
    if (m_DayBorder.NoteResume(FreshTime())) OpenDayBorderDialog();
}

void GameSceneController::OpenDayBorderDialog() {
    // The exchange marks the dialog as open and tells whether it already was, so a touch and a
    // resume that both cross the border do not stack two.
    if (std::exchange(m_ReloginDialogActive, true)) return;
    OpenMessage(Master().GetText(TextCategory::Home, MasterTextHomeDefine::REENTRY_TITLE),
                Master().GetText(TextCategory::Home, MasterTextHomeDefine::REENTRY_INFO),
                {this, [this](const DialogValue&) { TitleJump(); }});
}

void GameSceneController::TitleJump() {
    SystemFade().SetFadeColor(UIFade::ColorTypes::Black);
    GotoTitle();
}
