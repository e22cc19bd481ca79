#pragma once

#include "ui/screens/MenuResideObject.h"

namespace engine {
class Button;
} // namespace engine
class UserInfoDisplay;

/// The player's name, level and currencies in the header. The name leads to the profile.
class StatusBar : public MenuResideObject {
public:
    void Initialize() override;
    void UpdateDisplay();
    void BoardPhaseDisplay();
    void BuildPhaseDisplay() { BoardPhaseDisplay(); }
    void SetInteractable(bool isActive);
    Ref<UserInfoDisplay> UserInfoDisp() const { return m_UserInfoDisp; }
    /// The player's name and level.
    Ref<Object> PlayerStatus() const { return m_UserStatus; }
    /// The coins, apples and diamonds.
    Ref<Object> ResourceStatus() const { return m_ResourceStatus; }

    void OnRenameButton();

private:
    DESCRIBED;

    /// Nothing opens during the tutorial.
    void OpenProfileWindow();

    Ref<UserInfoDisplay> m_UserInfoDisp;
    Ref<Object> m_UserStatus;
    Ref<Object> m_ResourceStatus;
    std::vector<Ref<Button>> m_Buttons;
};
