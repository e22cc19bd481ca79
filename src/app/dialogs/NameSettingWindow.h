#pragma once

#include "ui/screens/MenuDialogBase.h"

namespace engine {
class TextField;
} // namespace engine

/// Asks a new player for a name. Once the server accepts it, the profile gets the name and a first outfit, and the
/// window answers Yes.
class NameSettingWindow : public MenuDialogBase {
public:
    /// In UTF-16 units.
    static constexpr int InputTextLimit = 12;

    void OnNameValueChange();
    void OnNameEditEnd();
    void OnDicedeButton();

private:
    DESCRIBED;

    Routine DecideNameFlow();

    Ref<TextField> m_NameField;
    bool m_IsDeciding = false;
};
