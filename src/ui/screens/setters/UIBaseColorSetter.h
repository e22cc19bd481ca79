#pragma once

#include "ui/screens/setters/UIBaseColorManager.h"

/// Colours images and texts from the colour table, and cycles them through an animated colour. Each keeps its alpha.
class UIBaseColorSetter : public Component {
public:
    using ColorType = UIBaseColorManager::ColorType;

    ColorType GetColorType() const { return m_ColorType; }
    void SetColorType(ColorType type);
    /// Applies the table's colour.
    void UpdateColor();
    /// Applies any colour.
    void UpdateColorBase(Color color);

    void OnCreated() override { UpdateColor(); }
    void Update() override;

    /// Also colours what is below its object.
    bool IsChildSet = true;

private:
    DESCRIBED;

    void UpdateColorAnimation();

    ColorType m_ColorType = ColorType::None;
    bool m_IsInitialize = false;
    bool m_IsAnimated = false;
    /// The seconds that one step from colour to colour takes, and those spent in the present one.
    float m_ColorAnimeColorChangeTime = 0.2f;
    float m_ColorAnimeTimer = 0;
    size_t m_ColorAnimePhase = 0;
    Color m_ColorAnimeBaseColor;
    Color m_ColorAnimeNextColor;
};
