/*
 * Keeps the system canvas across scene loads and hands out the parts that lie below it. OnAwake
 * collects those parts once, and the getters return what it found. Update watches the back key,
 * and a press that RouteBackKey does not take leads to the question whose answer arrives in
 * OnResult.
 */
#include "ui/screens/MenuSysManager.h"

#include "app/tutorial/TutorialTapMaskManager.h"
#include "engine/device/NativeQuestion.h"
#include "engine/input/Input.h"
#include "engine/scene/Describe.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/hud/TelopManager.h"
#include "ui/screens/MenuLists.h"
#include "ui/screens/MenuSceneTrans.h"
#include "ui/screens/system/BackKey.h"
#include "ui/screens/system/MenuAlertView.h"
#include "ui/screens/system/MenuProgress.h"
#include "ui/screens/system/MenuTipsView.h"

DESCRIBE(MenuSysManager, Component) {
    FIELD(m_CanvasScalerList);
    OPTIONAL_FIELD(m_TouchMaskButton);
    FIELD(m_SystemDialogPrefabList);
}

void MenuSysManager::OnAwake() {
    Object& root = GetObject();
    root.KeepAcrossScenes();

    // The member's type selects the component to look for, and inactive parts are found too.
    const auto find = [&root]<class Part>(Ref<Part>& part) {
        part = root.GetInChildren<Part>(Search::IncludeInactive);
    };
    find(m_Fade);
    find(m_Indicator);
    find(m_AlertView);
    find(m_TipsView);
    find(m_Progress);
    find(m_TelopManager);
    find(m_TutorialTapMask);
    find(m_DialogManager);
    m_enableQuit = true;
}

void MenuSysManager::OnStarted() {
    m_IsInitialize = true;
}

void MenuSysManager::Update() {
    // While the question is up or quitting is disabled, the key is not even offered to
    // RouteBackKey.
    if (!m_DialogManager || m_DialogManager->IsShowing() || !m_enableQuit) return;
    if (Service<Input>().BackPressed() && !RouteBackKey()) ExecuteConfirmApplicationQuit();
}

Ref<UIGauge> MenuSysManager::GetProgressUIGauge() const {
    return m_Progress->GetUIGauge();
}

Ref<TutorialTapMaskManager> MenuSysManager::GetTutorialTapMask() const {
    // A dead mask is reported as empty here, while GetTutorialTapMaskObj still returns it.
    return m_TutorialTapMask && m_TutorialTapMask->IsDead() ? nullptr : m_TutorialTapMask;
}

Ref<Object> MenuSysManager::GetDialogPrefab(MenuDialogId dialogId) const {
    return EntryOf(m_SystemDialogPrefabList, dialogId);
}

Ref<CanvasScaler> MenuSysManager::GetCanvas(int canvasType) const {
    return EntryOf(m_CanvasScalerList, canvasType);
}

void MenuSysManager::SetTouchEnable(bool enable) {
    if (m_TouchMaskButton) m_TouchMaskButton->SetActive(!enable);
}

// Without a mask object, touches count as enabled.
bool MenuSysManager::GetTouchEnable() const {
    return !m_TouchMaskButton || !m_TouchMaskButton->IsActiveSelf();
}

// Without an instance this is false, and SetEnableQuit does nothing.
bool MenuSysManager::EnableQuit() {
    return isExist() && Instance()->m_enableQuit;
}

void MenuSysManager::SetEnableQuit(bool enable) {
    if (isExist()) Instance()->m_enableQuit = enable;
}

void MenuSysManager::ExecuteConfirmApplicationQuit() {
    if (m_DialogManager) m_DialogManager->Ask("ゲームを終了しますか?", {this, &MenuSysManager::OnResult});
}

void MenuSysManager::OnResult(bool result) {
    if (result) MenuSceneTrans::ApplicationQuit();
}

UIFade& SystemFade() {
    return *MenuSysManager::Instance()->GetFade();
}
