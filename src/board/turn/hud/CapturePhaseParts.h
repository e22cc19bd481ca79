#pragma once

#include "foundation/Engine.h"

namespace engine {
class Button;
class Text;
} // namespace engine
class DialogValue;
class ScreenCaptureGame;

/// The footer of the snapshot phase: a guide, a shutter and a back button. The shutter takes the picture, previews
/// it, offers the services three seconds later and shares it with the chosen one; then the footer is done.
class CapturePhaseParts : public Component {
public:
    static constexpr auto ImageFileName = "image.png";
    static constexpr float ChoiceDelaySeconds = 3;

    void Initialize();
    void SetActive(bool isActive);
    void SetInteractable(bool isActive);
    void Setup() {}
    void OnClickDecide();
    void OnClickReturn();
    void ExecReturn() { m_IsReturn = true; }
    void OnAndroidBackButton();
    bool IsReturn() const { return m_IsReturn; }

private:
    DESCRIBED;

    Routine ExecuteCapture();
    /// Shares the picture when a service was chosen.
    void OnShareSelected(const DialogValue& answer, const std::string& path);

    Ref<Text> m_GuideText;
    Ref<Button> m_ShutterButton;
    Ref<Button> m_BackButton;
    Ref<ScreenCaptureGame> m_ScreenCapture;
    bool m_IsReturn = false;
};
