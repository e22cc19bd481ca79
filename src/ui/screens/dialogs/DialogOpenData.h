#pragma once

#include "ui/screens/MenuDialogManager.h"

struct MenuDialogManager::DialogOpenParameter {
    MenuDialogId DialogId = MenuDialogId::None;
    MenuDialogManager::OnDialogClose OnDialogClose;
    DialogValue AnyOpenParameter;
    bool IsBackgroundShow = true;
};

/// One entry of the dialog stack, with the states that its dialog passes through. The state changes before the dialog
/// is called, so a dialog may close itself from any of its operations, and one that throws cannot jam the stack.
struct MenuDialogManager::DialogOpenData {
    void DialogOpen();
    void DialogUpdate();
    /// It is the top entry, for the first time or again.
    void DialogShow();
    /// Another entry has been pushed over it.
    void DialogCover();
    void DialogHide();
    void DialogClose();
    void DialogEnd();

    DialogOpenParameter m_Parameter;
    Ref<MenuDialogBehaviour> m_Dialog;
    Ref<Object> m_Background;
    bool m_IsDimmed = false;
    /// It is closing, not merely hiding.
    bool m_IsClose = false;
    /// The dialog was made for this entry, and goes with it.
    bool m_IsDestroy = false;
    State m_State = State::Open;

private:
    void Appear();
    void Vanish();
    void Answer();
};
