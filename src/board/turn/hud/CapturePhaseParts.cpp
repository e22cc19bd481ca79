/*
 * Takes the footer through one snapshot. A press on the shutter locks both buttons and starts a
 * routine that hides the footer, has the picture written, waits for the file, then opens a preview
 * and a choice of services. Cancelling, a failed capture and an answered choice all end by setting
 * m_IsReturn, which is read through IsReturn(). Initialize has to run before each use, since it
 * finds the capture component, unlocks the buttons and clears that flag.
 */
#include "board/turn/hud/CapturePhaseParts.h"

#include "board/scene/camera/GameCameraControllerUtil.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/capture/ScreenCaptureGame.h"
#include "foundation/sound/SoundUtil.h"
#include "social/share/ShareWindows.h"
#include "ui/screens/Dialogs.h"

DESCRIBE(CapturePhaseParts, Component) {
    FIELD(m_GuideText);
    FIELD(m_ShutterButton);
    FIELD(m_BackButton);
    HANDLER(OnClickDecide);
    HANDLER(OnClickReturn);
}

using namespace MasterTextHomeDefine;

void CapturePhaseParts::Initialize() {
    // Inactive objects are searched too, because the next line switches the component's object off
    // and a later Initialize must still find it.
    m_ScreenCapture = FindComponent<ScreenCaptureGame>(Search::IncludeInactive);
    if (m_ScreenCapture) m_ScreenCapture->GetObject().SetActive(false);
    SetActive(true);
    SetInteractable(true);
    m_GuideText->SetText(HomeText(SHARE_GUIDE_SHOT));
    m_IsReturn = false;
}

void CapturePhaseParts::SetActive(bool isActive) {
    // The parent of each control is switched, so whatever else sits under that parent goes with
    // it.
    for (const Ref<Object>& part : {m_ShutterButton->GetObject().Parent(), m_BackButton->GetObject().Parent(),
                                    m_GuideText->GetObject().Parent()}) {
        if (part) part->SetActive(isActive);
    }
}

void CapturePhaseParts::SetInteractable(bool isActive) {
    m_ShutterButton->interactable = isActive;
    m_BackButton->interactable = isActive;
}

void CapturePhaseParts::OnClickDecide() {
    // Locked before the routine starts, so a second press cannot start a second capture.
    SetInteractable(false);
    SoundUtil::PlaySE("SE_shutter");
    StartRoutine(ExecuteCapture());
}

void CapturePhaseParts::OnClickReturn() {
    SetInteractable(false);
    SoundUtil::PlaySystemSE(SoundUtil::SystemSE::WinClose);
    m_IsReturn = true;
}

void CapturePhaseParts::OnAndroidBackButton() {
    // The key follows the button's lock: during a capture it does nothing.
    if (m_BackButton->interactable) OnClickReturn();
}

Routine CapturePhaseParts::ExecuteCapture() {
    SetActive(false);
    GameCameraControllerUtil::SetScrollEnable(false);
    if (m_ScreenCapture) m_ScreenCapture->GetObject().SetActive(true);
    co_await NextFrame();

    // The capture removes an older picture first, so only the new one can end the wait.
    if (m_ScreenCapture) m_ScreenCapture->CreateScreenShot(ImageFileName);
    const std::string path = (Service<Folders>().data / ImageFileName).string();
    co_await NextFrame();
    // A missing or failed component ends the wait as well; otherwise the routine would wait
    // forever for a file that never comes.
    co_await Until([this, &path] { return Files::Exists(path) || !m_ScreenCapture || m_ScreenCapture->HasFailed(); });
    if (!Files::Exists(path)) {
        m_IsReturn = true;
        co_return;
    }

    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::ShareImage, {},
                                              DialogParameter::With(ShareImageWindow::OpenParameter{path}));
    co_await Seconds(ChoiceDelaySeconds);
    // The answer comes after this routine has run to its end, so the callback holds its own copy
    // of the path.
    MenuDialogManager::Instance()->OpenDialog(
        MenuDialogId::ShareSelect, {this, [this, path](const DialogValue& answer) { OnShareSelected(answer, path); }},
        DialogParameter::With({}, HomeText(SHARE_SELECT_SNS)));
}

void CapturePhaseParts::OnShareSelected(const DialogValue& answer, const std::string& path) {
    // Closing without a choice skips the sharing, but still closes the preview and ends the phase.
    const auto* choice = answer.As<ShareSelectWindow::CloseParameter>();
    if (choice && answer.IsYes()) {
        ShareImage::Share(choice->SelectSNS, ShareImage::GetTemplate(choice->SelectSNS), path);
    }
    // Closed here, not by the routine: the board leaves the phase, and so ends the routine, as soon as it is done.
    MenuDialogManager::Instance()->CloseDialog(MenuDialogId::ShareImage);
    m_IsReturn = true;
}
