#pragma once

#include "engine/ui/graphics/MeshEffect.h"
#include "foundation/Engine.h"

namespace QMLib {

/// Tints the graphic on its object from a primary colour, at the left or the top, to a secondary one.
class UIGradientEffect : public MeshEffect {
public:
    /// The last two alternate between the colours from corner to corner.
    enum class GradientType { Horizontal, Vertical, HorizontalPerChar, VerticalPerLine };

    Color primaryColor() const { return PrimaryColor; }
    Color secondaryColor() const { return SecondaryColor; }
    GradientType type() const { return Type; }
    void SetPrimaryColor(Color color) { ApplyColor(color, SecondaryColor); }
    void SetSecondaryColor(Color color) { ApplyColor(PrimaryColor, color); }
    void SetType(GradientType type) { ApplyColor(PrimaryColor, SecondaryColor, type); }
    void ApplyColor(Color primary, Color secondary) { ApplyColor(primary, secondary, Type); }
    void ApplyColor(Color primary, Color secondary, GradientType type);

    void ModifyMesh(Mesh& mesh) override;

private:
    DESCRIBED;

    /// The share of the secondary colour at the corner `index`, which lies at `place` from (0, 0) to (1, 1).
    float ShareAt(size_t index, Vec2 place) const;

    Color PrimaryColor = Color::White();
    Color SecondaryColor = Color::Black();
    GradientType Type = GradientType::Horizontal;
};

} // namespace QMLib
