/*
 * Shows a player's profile and lets the user edit the name, message and avatar of their own.
 * Profile() settles whose record is shown and sets m_IsMyData, on which the later steps branch, so
 * Setup calls it before anything else. The avatar follows in OnOpenAnimEnd. An edit runs from its
 * button through the field's handlers to a routine that asks the server, and only a successful
 * answer is stored, both in MyProfile() and in m_Profile, the window's own copy.
 */
#include "social/profile/ProfileWindow.h"

#include "board/scene/GameSceneController.h"
#include "board/turn/hud/GameMenuController.h"
#include "board/turn/hud/GaugeController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/records/MasterPlayerLevelData.h"
#include "data/user/MyData.h"
#include "data/user/OtherUserData.h"
#include "data/user/OtherUserDataManager.h"
#include "data/user/UserItemData.h"
#include "deco/DecoHarvestCastManager.h"
#include "engine/scene/Describe.h"
#include "engine/text/RichText.h"
#include "engine/ui/controls/TextField.h"
#include "engine/util/Format.h"
#include "engine/util/Utf.h"
#include "foundation/DebugCommon.h"
#include "missions/MissionManager.h"
#include "net/login/NetworkRequestNameCheck.h"
#include "outfits/AvatarCordeSelector.h"
#include "outfits/pickers/AvatarSettingWindow.h"
#include "social/ProfileCalls.h"
#include "social/profile/ProfileStatusDisplay.h"
#include "ui/hud/FirstInfo.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuIndicator.h"
#include "ui/screens/MenuSysManager.h"
#include "ui/screens/MenuUtilityObjects.h"
#include "ui/screens/MenuUtilityText.h"
#include "ui/screens/UIFade.h"
#include "ui/widgets/MultiButton.h"

DESCRIBE(ProfileWindow, MenuDialogBase) {
    FIELD(m_WindowTitleText);
    FIELD(m_AvatarPrefab);
    FIELD(m_AvatarRoot);
    FIELD(m_UserIdText);
    FIELD(m_NameField);
    FIELD(m_DegreeText);
    FIELD(m_MessageField);
    FIELD(m_LevelText);
    FIELD(m_NeedValueToLevelUpText);
    FIELD(m_GoodCountText);
    FIELD(m_HappyPointText);
    FIELD(m_StatusDisplay);
    FIELD(m_ExpGage);
    FIELD(m_InputButtonList);
    FIELD(m_MaxInputTextList);
    FIELD(m_GreedButton);
    FIELD(m_MoveToMapButton);
    FIELD(m_MyProfileOnlyList);
    HANDLER(OnRenameButton);
    HANDLER(OnNameValueChange);
    HANDLER(OnNameEditEnd);
    HANDLER(OnMutterChangeButton);
    HANDLER(OnMessageValueChange);
    HANDLER(OnMessageEditEnd);
    HANDLER(OnHappyPointButton);
    HANDLER(OnAvatarTap);
    HANDLER(OnMoveToMapButton);
    HANDLER(OnCloseButton);
    HANDLER(OnDegreeButton);
}

namespace {

constexpr int OwnProfileMission = 7000503;
constexpr int OtherProfileMission = 7000504;
constexpr float AvatarReturnSeconds = 0.2f;
constexpr int NameRefusedText = 702101;
constexpr int NameNotChangedText = 702102;
constexpr int MessageNotChangedText = 702103;

Routine ShowError(std::string message) {
    co_await ShowMessage("エラー", message, "OK");
}

// Gives the field the focus along with the right to edit, so the player can type right after
// tapping the button. The edit-end handlers take that right away again.
void SetEditable(engine::TextField& field, bool isEditable) {
    field.interactable = isEditable;
    if (isEditable) field.Focus();
}

} // namespace

void ProfileWindow::SetCustomParam(const DialogValue& arg) {
    // An argument of another type leaves m_CustomParam as it was; if that is empty, Profile()
    // falls back to the owner of the map.
    if (const auto* request = arg.As<OpenParameter>()) m_CustomParam = *request;
}

void ProfileWindow::Open(const DialogValue& arg) {
    MenuDialogBase::Open(arg);
    Setup();
}

// Without another player's record, the window shows the owner of the map on show.
const UserProfileData& ProfileWindow::Profile() {
    // The first call decides and later calls return the stored copy, so the window stays with the
    // same player even if the map changes under it.
    if (m_Profile) return *m_Profile;
    if (m_CustomParam && m_CustomParam->UserData) {
        m_Profile = OtherUserDataManager::ProfileOf(*m_CustomParam->UserData);
        m_IsMyData = m_CustomParam->IsMyData;
        return *m_Profile;
    }
    const auto& board = GameSceneController::Instance();
    const auto host = board ? board->GetNowUserData() : nullptr;
    // No board, or a board without another player's data, means that the user's own profile is
    // shown.
    m_IsMyData = host == nullptr;
    m_Profile = m_IsMyData ? MyProfile() : host->Profile();
    return *m_Profile;
}

void ProfileWindow::Setup() {
    const UserProfileData& profile = Profile();
    m_UserIdText->SetText(profile.m_UserDisplayID);
    SetUserName(profile.m_UserName);
    m_MessageField->SetText(profile.m_UserMessage);
    m_MessageField->interactable = false;
    m_DegreeText->SetText(profile.m_Fame);
    m_GoodCountText->SetText(std::to_string(profile.m_GoodPoint));
    m_HappyPointText->SetText(std::to_string(profile.m_HappyPoint[0]));
    m_ExpGage->Initialize(1);
    SetPlayerLevelData(profile.m_UserLevel);
    if (m_CustomParam) {
        // The display gets the shared profile itself, not a copy. A friend status it writes there
        // is therefore already visible when its action runs SetPartsDisplayFromUserType.
        m_StatusDisplay->Setup(m_IsMyData, m_CustomParam->UserData,
                               {this, &ProfileWindow::SetPartsDisplayFromUserType});
    }
    SetPartsDisplayFromUserType();
}

void ProfileWindow::SetUserName(const std::string& name) {
    // Escaped for the title, so that markup characters in a name appear as typed; the edit field
    // gets the name unchanged.
    m_WindowTitleText->SetText(Format("{0}のプロフィール", EscapeMarkup(name)));
    m_NameField->SetText(name);
    m_NameField->interactable = false;
}

// The experience is the player's own, so another player's profile shows only the level.
void ProfileWindow::SetPlayerLevelData(int level) {
    m_LevelText->SetText(std::to_string(level));
    const auto* now = Master().GetMasterPlayerLevelData(level);
    const auto* next = Master().GetMasterPlayerLevelData(level + 1);
    // Both level records are needed to measure progress. At the highest level there is no next
    // one, so the text is hidden and the gauge is not updated.
    m_NeedValueToLevelUpText->GetObject().SetActive(m_IsMyData && now && next);
    if (!m_IsMyData || !now || !next) return;
    const int exp = MyProfile().m_NowExp;
    m_NeedValueToLevelUpText->SetText(Format("次のランクまで{0}Exp", next->Exp - exp));
    // If this level starts at 100 Exp and the next at 300, a player with 150 sees 150 Exp still to
    // go and a gauge at 50 / 200 = 0.25. The casts come before the division, as whole numbers
    // would give 0.
    m_ExpGage->DispDataUpdate(static_cast<float>(exp - now->Exp) / static_cast<float>(next->Exp - now->Exp));
}

void ProfileWindow::SetPartsDisplayFromUserType() {
    if (!m_CustomParam) return;
    for (const auto& button : m_InputButtonList) {
        button->SetActive(m_IsMyData);
    }
    for (const auto& text : m_MaxInputTextList) {
        text->SetActive(m_IsMyData);
    }
    for (const auto& part : m_MyProfileOnlyList) {
        part->SetActive(m_IsMyData);
    }
    m_ExpGage->GetObject().SetActive(m_IsMyData);
    const auto& board = GameSceneController::Instance();
    // Offered only on another player's profile, and only while the user's own map is on show.
    m_MoveToMapButton->GetObject().SetActive(!m_IsMyData && board && board->IsNowMyMap());
    const bool isFriend = m_CustomParam->UserData && m_CustomParam->UserData->FriendStatus == 1;
    // On another player's profile this depends on FriendStatus, which can change while the window
    // is open; that is why the status display runs this method again after a change.
    m_GreedButton->SetActive(m_IsMyData || (m_CustomParam->UserData && isFriend));
}

void ProfileWindow::OnOpenAnimEnd() {
    // The avatar is made once. A repeated call must not create a second one or count the mission
    // again.
    if (m_Avatar) return;
    const Ref<Object> avatar = MenuUtility::CreateObject(m_AvatarPrefab, m_AvatarRoot);
    if (!avatar) return;
    m_Avatar = avatar->Get<AvatarCordeSelector>();
    DressAvatar();
    if (!m_IsMyData) PlayFirstInfo(MenuDefs::FirstInfoType::FriendTap);
    if (const auto& missions = MissionManager::Instance())
        missions->SetCount_Custom(m_IsMyData ? OwnProfileMission : OtherProfileMission, 1);
}

void ProfileWindow::DressAvatar() {
    const UserProfileData& profile = Profile();
    const UserAvatarWearSetData& worn = profile.WearSet(profile.m_SelectedWear);
    // The user's own avatar is given the default wears besides the worn set; another player's gets
    // the worn set alone.
    if (m_IsMyData) {
        m_Avatar->Initialize(worn.PartsList(), profile.m_DefaultWears.PartsList());
    } else {
        m_Avatar->CustomSelector({worn.PartsList()});
    }
    // Comes after the dressing, so that the parts just put on are moved to the layer of the root
    // as well.
    MenuUtility::SetLayerChildren(m_Avatar->GetObject(), m_AvatarRoot->Layer());
}

void ProfileWindow::OnRenameButton() {
    SetEditable(*m_NameField, true);
}

void ProfileWindow::OnNameValueChange() {
    const std::string name = MenuUtilityText::RemoveBlanks(m_NameField->GetText());
    // Written back only if blanks were removed. Should SetText raise this handler again, the text
    // is already stripped and the second pass stops here.
    if (name != m_NameField->GetText()) m_NameField->SetText(name);
}

void ProfileWindow::OnNameEditEnd() {
    // An interactable field marks an edit in progress. Clearing it at once means that a second
    // report of the same edit sends nothing.
    if (!m_NameField->interactable) return;
    m_NameField->interactable = false;
    const std::string name = TruncateUtf16(m_NameField->GetText(), NameTextMax);
    // An empty name is never sent; the field goes back to the stored one.
    if (name.empty()) {
        SetUserName(Profile().m_UserName);
        return;
    }
    StartRoutine(RequestUserNameCheckAPI(name));
}

void ProfileWindow::OnMutterChangeButton() {
    SetEditable(*m_MessageField, true);
}

void ProfileWindow::OnMessageValueChange() {
    const std::string message = MenuUtilityText::RemoveBlanks(m_MessageField->GetText());
    if (message != m_MessageField->GetText()) m_MessageField->SetText(message);
}

void ProfileWindow::OnMessageEditEnd() {
    if (!m_MessageField->interactable) return;
    m_MessageField->interactable = false;
    // Unlike the name, an empty message is sent too. The text is cut to its maximum first, and the
    // routine stores and shows the cut form.
    StartRoutine(RequestMutterChangeAPI(TruncateUtf16(m_MessageField->GetText(), MessageTextMax)));
}

Routine ProfileWindow::RequestUserNameCheckAPI(std::string name) {
    // Kept in an optional so that it can either be dropped early or be handed on to the name
    // change, without the indicator going away between the two calls.
    std::optional<Guard> busy = ShowBusy();
    const auto checked = co_await Call<NetworkRequestNameCheck>(name);
    DebugCommon::Log("NameCheck Result:" + std::to_string(static_cast<int>(checked.result_code)));
    if (!checked) {
        // Dropped before the dialog, since the routine waits there for the player and the
        // indicator would otherwise stay up with it.
        busy.reset();
        co_await DisplayNameCheckErrorDialog();
        co_return;
    }
    co_await RequestUserNameChangeAPI(std::move(name), std::move(busy));
}

// Takes over the busy indicator of the check, which stays up until the change is answered. The name that was sent is
// the one stored and shown, also when the field held more.
Routine ProfileWindow::RequestUserNameChangeAPI(std::string name, std::optional<Guard> busy) {
    const auto changed = co_await Call<NetworkRequestNameChange>(name);
    DebugCommon::Log("NameChange Result:" + std::to_string(static_cast<int>(changed.result_code)));
    // Ends the indicator for both outcomes, before the error dialog can open.
    busy.reset();
    if (!changed) {
        co_await DisplayNameChangeErrorDialog();
        co_return;
    }
    MyProfile().m_UserName = name;
    // OnNameEditEnd restores the name from this copy, so it has to follow the user's data;
    // otherwise a later empty input would bring back the old name.
    m_Profile->m_UserName = name;
    SetUserName(name);
    if (const auto& hud = GameMenuController::Instance()) hud->UpdateDataDisplay();
}

Routine ProfileWindow::DisplayNameCheckErrorDialog() {
    co_await ShowError(SystemText(NameRefusedText));
}

Routine ProfileWindow::DisplayNameChangeErrorDialog() {
    co_await ShowError(SystemText(NameNotChangedText));
}

Routine ProfileWindow::RequestMutterChangeAPI(std::string message) {
    const auto changed = co_await Call<NetworkRequestMutterChange>(message);
    DebugCommon::Log("MutterChange Result:" + std::to_string(static_cast<int>(changed.result_code)));
    if (!changed) {
        // The old message is put back before the dialog opens, so the refused text is not left
        // standing behind it.
        m_MessageField->SetText(MyProfile().m_UserMessage);
        co_await ShowError(SystemText(MessageNotChangedText));
        co_return;
    }
    MyProfile().m_UserMessage = message;
    m_Profile->m_UserMessage = message;
    // The field may still hold more than the cut text that was sent.
    m_MessageField->SetText(message);
}

void ProfileWindow::OnHappyPointButton() {
    if (m_IsMyData) StartRoutine(OpenHappyPointWindow());
}

Routine ProfileWindow::OpenHappyPointWindow() {
    // The avatar is hidden for as long as the dialog is open. The button can be tapped before
    // OnOpenAnimEnd has made one, hence the checks.
    if (m_Avatar) m_Avatar->GetObject().SetActive(false);
    co_await ShowDialog(MenuDialogId::HappyPoint, DialogParameter::OpenParameter{});
    if (m_Avatar) m_Avatar->GetObject().SetActive(true);
}

void ProfileWindow::OnAvatarTap() {
    // The routine uses m_Avatar without further checks, so it must exist before the start.
    if (m_IsMyData && m_Avatar) StartRoutine(OpenAvatarSettingWindow());
}

Routine ProfileWindow::OpenAvatarSettingWindow() {
    AvatarSettingWindow::OpenParameter open{.HairCordeList = MyItems().GetAvatarPartsIDs(AvatarDefs::Parts::Hair),
                                            .FaceCordeList = MyItems().GetAvatarPartsIDs(AvatarDefs::Parts::Face)};
    // The setting window needs at least one hair and one face to choose from.
    if (open.HairCordeList.empty() || open.FaceCordeList.empty()) {
        DebugCommon::Log("no hairList or faceList... can't display avatar setting window");
        co_return;
    }
    const auto indexOf = [](const std::vector<int>& list, int part) {
        const auto found = std::ranges::find(list, part);
        // Gives the place of the part in the list: in 11, 12, 15 the part 15 is at 2, while 20 is
        // not found and gives -1. Either index at -1 keeps the setting window from opening.
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    };
    const OutfitParts& defaults = m_Avatar->defaultSetparts();
    open.HairSelectNow = indexOf(open.HairCordeList, defaults[static_cast<size_t>(AvatarDefs::Parts::Hair)]);
    open.FaceSelectNow = indexOf(open.FaceCordeList, defaults[static_cast<size_t>(AvatarDefs::Parts::Face)]);
    if (open.HairSelectNow < 0 || open.FaceSelectNow < 0) {
        DebugCommon::Log("no match hairList or faceList... something wrong");
        co_return;
    }
    m_Avatar->GetObject().SetActive(false);
    co_await ShowDialog(MenuDialogId::AvatarSetting, DialogParameter::With(open));
    co_await Seconds(AvatarReturnSeconds);
    // Takes in what the dialog may have changed in the user's data. DressAvatar reads this copy
    // and would otherwise put the old outfit back on; it runs while the avatar is still hidden, so
    // the change itself is not seen.
    m_Profile = MyProfile();
    DressAvatar();
    m_Avatar->GetObject().SetActive(true);
}

void ProfileWindow::OnMoveToMapButton() {
    // Switched off before the load starts, so that a second tap cannot begin another jump. Only a
    // load that fails switches it on again.
    m_MoveToMapButton->interactable = false;
    if (m_CustomParam && m_CustomParam->UserData) StartRoutine(OtherUserMapJump());
}

// A map that fails to load drops the player from the store, and the visit is given up.
Routine ProfileWindow::OtherUserMapJump() {
    const PlayerProfile& player = *m_CustomParam->UserData;
    const std::string id = player.user_info.user_id;
    if (const auto& harvests = DecoHarvestCastManager::Instance()) harvests->FlushQueue();
    const auto& others = OtherUserDataManager::Instance();
    others->LoadUserData(player);
    // The wait ends when the manager is gone, the data is loaded or the player is no longer in the
    // store. The check below lets only the loaded case go on to the map.
    co_await Until([&] { return !others || others->IsLoadedUserData(id) || !others->GetUserData(id); });
    if (!others || !others->IsLoadedUserData(id)) {
        m_MoveToMapButton->interactable = true;
        co_return;
    }
    // The colour is chosen before GoToOtherMap begins the change of map.
    if (const auto& system = MenuSysManager::Instance()) system->GetFade()->SetFadeColor(UIFade::ColorTypes::Black);
    if (const auto& board = GameSceneController::Instance()) board->GoToOtherMap();
}
