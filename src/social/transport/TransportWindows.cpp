/*
 * Implements the small windows of the hand-over: they fill their texts from the open parameter and
 * the profile, and return the player's choice through CloseWith. The typed id and code leave the
 * input window in its answer, and the check window receives them again together with the account's
 * name and level. Closing the last window leads to the title.
 */
#include "social/transport/TransportWindows.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "ui/screens/MenuSceneTrans.h"

DESCRIBE(TransportOutputCheckWindow, MenuDialogBase) {
    HANDLER(OnOutputButton);
    HANDLER(OnCnaselButton);
}

DESCRIBE(TransportOutputResultWindow, MenuDialogBase) {
    FIELD(m_UserIdText);
    FIELD(m_SerialCodeText);
    HANDLER(OnCloseButton);
}

DESCRIBE(TransportInputWindow, MenuDialogBase) {
    FIELD(m_IndexInputField);
    FIELD(m_CodeInputField);
    HANDLER(OnInputButton);
    HANDLER(OnCloseButton);
}

DESCRIBE(TransportInputCheckWindow, MenuDialogBase) {
    FIELD(m_PlayerInfoText);
    HANDLER(OnDecideButton);
    HANDLER(OnCancelButton);
}

DESCRIBE(TransportInputResultWindow, MenuDialogBase) {
    HANDLER(OnTitleButton);
}

using DialogParameter::ResultType;

void TransportOutputResultWindow::SetCustomParam(const DialogValue& arg) {
    // The id comes from the profile rather than the parameter, so it is shown even if no code was
    // passed.
    m_UserIdText->SetPlainText(MyProfile().m_UserDisplayID);
    if (const auto* request = arg.As<OpenParameter>()) m_SerialCodeText->SetPlainText(request->SerialCode);
}

void TransportInputWindow::OnInputButton() {
    CloseParameter answer;
    answer.Result = ResultType::Yes;
    // Both texts go out exactly as the fields return them; an empty field is not refused here.
    answer.UserId = m_IndexInputField->GetText();
    answer.SerialCode = m_CodeInputField->GetText();
    CloseWith(answer);
}

void TransportInputWindow::OnCloseButton() {
    // A No answer leaves UserId and SerialCode empty.
    CloseParameter answer;
    answer.Result = ResultType::No;
    CloseWith(answer);
}

void TransportInputCheckWindow::SetCustomParam(const DialogValue& arg) {
    const auto* request = arg.As<OpenParameter>();
    if (!request) return;
    // The name is another player's words, so it is never read as markup.
    m_PlayerInfoText->SetPlainText(
        Format(HomeText(MasterTextHomeDefine::HO_INPUT_CHECK_INFO), request->UserName, request->UserLevel));
    // The code and id are kept from opening until a button is pressed, so the Yes and the No
    // answer both carry them back.
    m_CloseParam.SerialCode = request->SerialCode;
    m_CloseParam.DisplayId = request->DisplayId;
}

void TransportInputCheckWindow::OnDecideButton() {
    m_CloseParam.Result = ResultType::Yes;
    CloseWith(m_CloseParam);
}

void TransportInputCheckWindow::OnCancelButton() {
    m_CloseParam.Result = ResultType::No;
    CloseWith(m_CloseParam);
}

// The jump to the title sits in Close rather than in the button's handler, so other ways of
// closing that pass through Close trigger it too.
DialogValue TransportInputResultWindow::Close() {
    MenuSceneTrans::GotoTitle();
    return MenuDialogBase::Close();
}
