#pragma once

#include "ui/widgets/UIViewController.h"

namespace engine {
class Text;
} // namespace engine

/// The buttons of an alert. One without a title is not shown.
struct MenuAlertViewOptions {
    std::string m_CancelButtonTitle{};
    Callback<void()> m_CancelButtonDelegate{};
    std::string m_RunButtonTitle{};
    Callback<void()> m_RunButtonDelegate{};
};

/// A panel with a title, a message and up to two buttons.
class MenuAlertView : public UIViewController {
public:
    using Options = std::optional<MenuAlertViewOptions>;

    /// Without options there is one button, "OK", which keeps the action that it had.
    void Show(const std::string& title, const std::string& message, const Options& options = {});
    void UpdateContent(const std::string& title, const std::string& message, const Options& options = {});
    void OnPressCancelButton();
    void OnPressDecideButton();

private:
    DESCRIBED;

    void ShowButtons(const std::string& cancelTitle, const std::string& runTitle);

    Ref<Text> m_TitleText;
    Ref<Text> m_MessageText;
    Ref<Object> m_CancelButton;
    Ref<Text> m_CancelButtonLabel;
    Ref<Object> m_RunButton;
    Ref<Text> m_RunButtonLabel;
    Callback<void()> m_CancelButtonDelegate;
    Callback<void()> m_RunButtonDelegate;
};
