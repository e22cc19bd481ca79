#pragma once

#include "ui/screens/MenuDialogBase.h"

/// The hand-over page of the Other menu. One button issues a code that takes this account to another device, the
/// other takes an account over from one; both flows run here, one window after another.
class TransportTopWindow : public MenuDialogBase {
public:
    void OnOutputButton();
    void OnInputButton();

private:
    DESCRIBED;

    Routine OutputFlow();
    Routine InputFlow();
    /// Asks whether the account is the right one, and takes it over.
    Routine ConfirmFlow(std::string serialCode, std::string displayId);

    bool m_IsPlaying = false;
};
