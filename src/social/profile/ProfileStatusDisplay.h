#pragma once

#include "data/wire/PlayerProfile.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/Engine.h"

class MultiButton;
namespace QMLib {
class ImageSelector;
} // namespace QMLib

/// The friendship on another player's profile, with the one button that asks, accepts or ends it. It writes the new
/// relation into the shared profile, where the window's opener reads it.
class ProfileStatusDisplay : public Component {
public:
    static constexpr auto FriendIconName = "Icon_friendOn";
    static constexpr auto NonFriendIconName = "Icon_frendOff";

    /// Hidden for the own profile. `statusChangeAction` runs after each change of the relation.
    void Setup(bool isMyData, std::shared_ptr<PlayerProfile> userData, Callback<void()> statusChangeAction);
    void OnClickButton();

private:
    DESCRIBED;

    void SetDisplayText();
    Routine ButtonClickAction();
    RoutineOf<bool> RemovalFlow(std::string userId);

    Ref<QMLib::ImageSelector> m_IconSelector;
    Ref<MultiButton> m_Button;
    Ref<Text> m_ButtonText;
    bool m_IsPlaying = false;
    std::shared_ptr<PlayerProfile> m_UserData;
    Callback<void()> m_StatusChangeAction;
};
