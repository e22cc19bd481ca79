/*
 * Asks a question with two buttons, whose order the opener may swap. Initialize records the
 * buttons and their places, Open arranges them and fits the frame, and both presses and the
 * Android back button end in Decide, which stores the answer that Close returns.
 */
#include "ui/screens/MenuDialogTwoButtons.h"

#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(MenuDialogTwoButtons, MenuDialogMessage) {
    HANDLER(OnClickYes);
    HANDLER(OnClickNo);
}

void MenuDialogTwoButtons::Initialize() {
    if (!m_ButtonRoot) return;
    m_Buttons = m_ButtonRoot->GetObject().Children();
    for (const Ref<Object>& button : m_Buttons) {
        // PlaceButtons reads these recorded places, not the current ones, so asking for the same
        // order twice does not swap the buttons back.
        m_ButtonPositionList.push_back(button->LocalPosition());
    }
}

void MenuDialogTwoButtons::Open(const DialogValue& arg) {
    MenuDialogBase::Open(arg);
    if (const auto* param = arg.As<OpenParameter>()) PlaceButtons(param->PositionChange);
    Resize();
}

DialogValue MenuDialogTwoButtons::Close() {
    MenuDialogBase::Close();
    return m_Result;
}

void MenuDialogTwoButtons::SetCustomParam(const DialogValue& arg) {
    if (const auto* param = arg.As<OpenParameter>()) SetMessageStyle(param->MessageFontSize, param->Parent);
}

void MenuDialogTwoButtons::OnAndroidBackButton() {
    OnClickNo();
}

void MenuDialogTwoButtons::OnClickYes() {
    Decide(DialogParameter::ResultType::Yes);
}

void MenuDialogTwoButtons::OnClickNo() {
    Decide(DialogParameter::ResultType::No);
}

void MenuDialogTwoButtons::PlaceButtons(bool isSwapped) {
    if (m_Buttons.size() < 2) return;
    m_Buttons[0]->SetLocalPosition(m_ButtonPositionList[isSwapped ? 1 : 0]);
    m_Buttons[1]->SetLocalPosition(m_ButtonPositionList[isSwapped ? 0 : 1]);
}

void MenuDialogTwoButtons::Decide(DialogParameter::ResultType result) {
    // The exchange returns the old value, so a No pressed after a Yes neither changes the answer
    // nor closes again.
    if (std::exchange(m_IsDecided, true)) return;
    m_Result.Result = result;
    CloseSelf();
}
