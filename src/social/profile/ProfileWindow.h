#pragma once

#include "data/user/UserProfileData.h"
#include "data/wire/PlayerProfile.h"
#include "engine/ui/graphics/Text.h"
#include "ui/screens/MenuDialogBase.h"

#include <optional>

class AvatarCordeSelector;
class GaugeController;
class MultiButton;
class ProfileStatusDisplay;
namespace engine {
class TextField;
} // namespace engine

/// One player's profile: name, title, message, level, goods, happy points and avatar. On the player's own profile the
/// name and the message can be edited, and hair, face and happy points opened; on another's, the friendship can be
/// changed and that player's map visited.
class ProfileWindow : public MenuDialogBase {
public:
    static constexpr int NameTextMax = 12;    ///< UTF-16 units.
    static constexpr int MessageTextMax = 36; ///< UTF-16 units.

    struct OpenParameter {
        /// Another player's profile, which the window's friend button changes in place. Without it the window shows
        /// the owner of the map on show.
        std::shared_ptr<PlayerProfile> UserData;
        bool IsMyData = true;
    };

    void Open(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;
    void SetCustomParam(const DialogValue& arg) override;

private:
    DESCRIBED;

    const UserProfileData& Profile();
    void Setup();
    void SetUserName(const std::string& name);
    void SetPlayerLevelData(int level);
    void SetPartsDisplayFromUserType();
    void DressAvatar();

    void OnRenameButton();
    void OnNameValueChange();
    void OnNameEditEnd();
    void OnMutterChangeButton();
    void OnMessageValueChange();
    void OnMessageEditEnd();
    void OnHappyPointButton();
    void OnAvatarTap();
    void OnMoveToMapButton();
    void OnCloseButton() { CloseSelf(); }
    void OnDegreeButton() {}

    Routine OpenHappyPointWindow();
    Routine OpenAvatarSettingWindow();
    Routine RequestUserNameCheckAPI(std::string name);
    Routine RequestUserNameChangeAPI(std::string name, std::optional<Guard> busy);
    Routine DisplayNameCheckErrorDialog();
    Routine DisplayNameChangeErrorDialog();
    Routine RequestMutterChangeAPI(std::string message);
    Routine OtherUserMapJump();

    Ref<Text> m_WindowTitleText;
    Ref<Object> m_AvatarPrefab;
    Ref<Object> m_AvatarRoot;
    Ref<Text> m_UserIdText;
    Ref<engine::TextField> m_NameField;
    Ref<Text> m_DegreeText;
    Ref<engine::TextField> m_MessageField;
    Ref<Text> m_LevelText;
    Ref<Text> m_NeedValueToLevelUpText;
    Ref<Text> m_GoodCountText;
    Ref<Text> m_HappyPointText;
    Ref<ProfileStatusDisplay> m_StatusDisplay;
    Ref<GaugeController> m_ExpGage;
    std::vector<Ref<Object>> m_InputButtonList;
    std::vector<Ref<Object>> m_MaxInputTextList;
    Ref<Object> m_GreedButton;
    Ref<MultiButton> m_MoveToMapButton;
    std::vector<Ref<Object>> m_MyProfileOnlyList;

    Ref<AvatarCordeSelector> m_Avatar;
    std::optional<OpenParameter> m_CustomParam;
    std::optional<UserProfileData> m_Profile;
    bool m_IsMyData = true;
};
