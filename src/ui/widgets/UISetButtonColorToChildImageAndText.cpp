#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/Engine.h"

/// Colours every picture and text of a button by whether the button is interactable.
class UISetButtonColorToChildImageAndText : public Component {
public:
    void OnStarted() override { m_Button = GetObject().Get<Button>(); }

    void Update() override {
        if (!m_Button || m_Interactable == m_Button->interactable) return;
        m_Interactable = m_Button->interactable;
        if (m_IsSetColorImages) Paint<Image>();
        if (m_IsSetColorText) Paint<Text>();
    }

private:
    DESCRIBED;

    template <class Kind>
    void Paint() {
        for (const auto& graphic : GetObject().GetAllInChildren<Kind>(Search::IncludeInactive))
            graphic->color = m_Button->interactable ? m_EnableColor : m_DisableColor;
    }

    Color m_EnableColor = Color::White();
    Color m_DisableColor{0.5f, 0.5f, 0.5f, 1};
    bool m_IsSetColorImages = true;
    bool m_IsSetColorText = true;
    Ref<Button> m_Button;
    /// The state last shown.
    std::optional<bool> m_Interactable;
};

DESCRIBE(UISetButtonColorToChildImageAndText, Component) {
    FIELD(m_EnableColor);
    FIELD(m_DisableColor);
    FIELD(m_IsSetColorImages);
    FIELD(m_IsSetColorText);
}
