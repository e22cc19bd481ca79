/*
 * Polls the back key and asks natively whether to quit. Handlers are told when the question opens
 * and closes, and m_nowOpen remembers that a close is still owed. The static calls do nothing
 * without an instance, so handlers added before one exists are not kept.
 */
#include "app/platform/AndroidBackKeyChecker.h"

#include "engine/device/NativeQuestion.h"
#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Describe.h"

DESCRIBE(AndroidBackKeyChecker, Component) {}

bool AndroidBackKeyChecker::EnableQuit() {
    return isExist() && Instance()->m_enableQuit;
}

void AndroidBackKeyChecker::SetEnableQuit(bool enable) {
    if (isExist()) Instance()->m_enableQuit = enable;
}

void AndroidBackKeyChecker::AddHandler(EventHandlerOpen open, EventHandlerClose close) {
    if (!isExist()) return;
    Instance()->m_openHandler.Add(std::move(open));
    Instance()->m_closeHandler.Add(std::move(close));
}

void AndroidBackKeyChecker::DeleteHandler(const Tracked* owner) {
    if (!isExist()) return;
    Instance()->m_openHandler.Remove(owner);
    Instance()->m_closeHandler.Remove(owner);
}

void AndroidBackKeyChecker::OnStarted() {
    m_Question = FindComponent<NativeQuestion>();
    GetObject().KeepAcrossScenes();
    if (!m_Question) Log(LogLevel::Warning, "AndroidDialogManager not Found.");
    // Replaces whatever SetEnableQuit had set before the start.
    m_enableQuit = true;
}

void AndroidBackKeyChecker::Update() {
    if (!m_Question || m_Question->IsShowing()) return;
    // Still marked open although nothing is showing: the question went away without an answer, so
    // the handlers are told here.
    if (m_nowOpen) {
        OnCloseDialog();
    } else if (m_enableQuit && Service<Input>().BackPressed()) {
        OnOpenDialog();
        m_Question->Ask("ゲームを終了しますか?", {this, &AndroidBackKeyChecker::OnResult});
    }
}

void AndroidBackKeyChecker::OnOpenDialog() {
    m_nowOpen = true;
    m_openHandler();
}

void AndroidBackKeyChecker::OnCloseDialog() {
    m_nowOpen = false;
    m_closeHandler(false);
}

void AndroidBackKeyChecker::OnResult(bool isYes) {
    // Closes first, so the handlers hear of it before the game quits.
    OnCloseDialog();
    if (isYes) Service<Application>().Quit();
}
