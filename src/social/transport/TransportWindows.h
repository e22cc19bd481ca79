#pragma once

#include "ui/screens/MenuDialogBase.h"

namespace engine {
class Text;
class TextField;
} // namespace engine

// The small windows of the hand-over. Each answers No unless the player pressed its decide button.

/// Asks before a code is issued.
class TransportOutputCheckWindow : public MenuDialogBase {
public:
    void OnOutputButton() { CloseWith(DialogParameter::CloseParameter{DialogParameter::ResultType::Yes}); }
    void OnCnaselButton() { CloseWith(DialogParameter::CloseParameter{DialogParameter::ResultType::No}); }

private:
    DESCRIBED;
};

/// Shows the player's display id and the code that was issued.
class TransportOutputResultWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        std::string SerialCode;
    };

    void SetCustomParam(const DialogValue& arg) override;
    void OnCloseButton() { CloseSelf(); }

private:
    DESCRIBED;

    Ref<Text> m_UserIdText;
    Ref<Text> m_SerialCodeText;
};

/// Takes the display id and the code of the account to take over.
class TransportInputWindow : public MenuDialogBase {
public:
    struct CloseParameter : DialogParameter::CloseParameter {
        std::string UserId;
        std::string SerialCode;
    };

    void OnAndroidBackButton() override { OnCloseButton(); }
    void OnInputButton();
    void OnCloseButton();

private:
    DESCRIBED;

    Ref<TextField> m_IndexInputField;
    Ref<TextField> m_CodeInputField;
};

/// Names the account that the code brings over, and asks whether to take it.
class TransportInputCheckWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        std::string SerialCode;
        std::string DisplayId;
        std::string UserName;
        int UserLevel = 0;
    };
    struct CloseParameter : DialogParameter::CloseParameter {
        std::string SerialCode;
        std::string DisplayId;
    };

    void SetCustomParam(const DialogValue& arg) override;
    void OnDecideButton();
    void OnCancelButton();

private:
    DESCRIBED;

    Ref<Text> m_PlayerInfoText;
    CloseParameter m_CloseParam;
};

/// The account has moved here. However it closes, the game returns to the title, where the next login loads it.
class TransportInputResultWindow : public MenuDialogBase {
public:
    DialogValue Close() override;
    void OnTitleButton() { CloseSelf(); }

private:
    DESCRIBED;
};
