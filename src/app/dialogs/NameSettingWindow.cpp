/*
 * Takes a name through cleaning, a server check and the profile. Editing strips blanks at each
 * change and cuts the length at the end; the button then starts DecideNameFlow, which m_IsDeciding
 * keeps from running twice.
 */
#include "app/dialogs/NameSettingWindow.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterCordepresetDefine.h"
#include "data/master/ids/MasterTextTitleDefine.h"
#include "data/master/records/MasterCordePresetData.h"
#include "data/user/MyData.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/TextField.h"
#include "engine/util/Strings.h"
#include "engine/util/Utf.h"
#include "net/login/NetworkRequestNameCheck.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuUtilityText.h"

DESCRIBE(NameSettingWindow, MenuDialogBase) {
    FIELD(m_NameField);
    HANDLER(OnNameValueChange);
    HANDLER(OnNameEditEnd);
    HANDLER(OnDicedeButton);
}

void NameSettingWindow::OnNameValueChange() {
    const std::string name = MenuUtilityText::RemoveBlanks(m_NameField->GetText());
    // Writes only on a difference, so the handler settles even if SetText raises the change event
    // again.
    if (name != m_NameField->GetText()) m_NameField->SetText(name);
}

void NameSettingWindow::OnNameEditEnd() {
    m_NameField->SetText(TruncateUtf16(m_NameField->GetText(), InputTextLimit));
}

void NameSettingWindow::OnDicedeButton() {
    if (m_IsDeciding) return;
    PlaySEOnDecide();
    StartRoutine(DecideNameFlow());
}

Routine NameSettingWindow::DecideNameFlow() {
    // The guard frees the flag at each early return, so the player can try again.
    Guard deciding = Hold(m_IsDeciding);
    // Cut again, so the limit does not depend on OnNameEditEnd having run first.
    const std::string name = TruncateUtf16(m_NameField->GetText(), InputTextLimit);
    if (name.empty()) {
        OpenMessage(Master().GetText(TextCategory::Title, MasterTextTitleDefine::NAME_CAUTION_TITLE),
                    Master().GetText(TextCategory::Title, MasterTextTitleDefine::NAME_CAUTION_MESSAGE));
        co_return;
    }
    if (!co_await Call<NetworkRequestNameCheck>(name)) {
        m_NameField->SetText("");
        co_return;
    }

    MyProfile().m_UserName = name;
    if (const auto* preset = Master().GetMasterCordePresetData(MasterCordepresetDefine::GIRL_UNIFORM01)) {
        MyProfile().AvatarWearInitialSet(preset->CategoryElementId);
    }
    // Leaves the flag set, so that further presses are ignored while the window closes.
    deciding.Dismiss();
    CloseWith(DialogParameter::CloseParameter());
}
