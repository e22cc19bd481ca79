/*
 * Shows one honour and reports whether the player pressed the decide button. The status passed to
 * SetCustomParam settles the reward picture, the button's label and whether it can be pressed. The
 * two button handlers store Yes or No before closing, and Close hands that answer to whoever
 * awaits the dialog.
 */
#include "social/honours/HonorDescriptionWindow.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "social/honours/HonorRewardDisplay.h"
#include "ui/widgets/MultiButton.h"

DESCRIBE(HonorDescriptionWindow, MenuDialogBase) {
    FIELD(m_RewardDisplay);
    FIELD(m_DecideButton);
    FIELD(m_DecideButtonText);
    HANDLER(OnDecideButton);
    HANDLER(OnCloseButton);
}

using DialogParameter::ResultType;
using MenuDefs::HonorStatus;

void HonorDescriptionWindow::Open(const DialogValue& arg) {
    // Starts from No, so that an answer from an earlier showing cannot remain and closing by
    // another way counts as a refusal.
    m_CloseParam = {};
    m_CloseParam.Result = ResultType::No;
    MenuDialogBase::Open(arg);
}

DialogValue HonorDescriptionWindow::Close() {
    MenuDialogBase::Close();
    return m_CloseParam;
}

// An owned honour has nothing more to receive; an unearned one can do nothing yet.
void HonorDescriptionWindow::SetCustomParam(const DialogValue& arg) {
    const auto* request = arg.As<OpenParameter>();
    if (!request) return;
    const HonorStatus status = request->HonorData.Status();
    // Passing no honour hides the reward display, which is how an owned honour is shown.
    m_RewardDisplay->Setup(status == HonorStatus::Have ? std::nullopt : std::optional(request->HonorData));
    m_DecideButton->interactable = status != HonorStatus::None;
    m_DecideButtonText->SetText(status == HonorStatus::Have ? "設定する" : "受け取る");
    m_CustomParam = *request;
}

void HonorDescriptionWindow::OnDecideButton() {
    m_CloseParam.Result = ResultType::Yes;
    CloseSelf();
}

void HonorDescriptionWindow::OnCloseButton() {
    m_CloseParam.Result = ResultType::No;
    CloseSelf();
}
