#pragma once

#include "foundation/Engine.h"

namespace engine {
class Image;
} // namespace engine

namespace QMLib {

/// Keeps the texture of the image on its object in proportion, and fills the rest of the rectangle.
class UIImageFill : public Component {
public:
    /// With the texture's edge drawn out, or with `fillColor`.
    enum class Type { Clamp, Color };

    /// To be called again when the texture or the rectangle has changed.
    void Apply();
    void SetTextureAspect();
    void SetRectAspect();
    std::string_view GetShader() const;

    void OnCreated() override;
    void OnStarted() override;

    Type type = Type::Clamp;
    Color fillColor = Color::Black();
    bool setOnStart = true;

private:
    void SetAspect(std::string_view property, Vec2 size);

    Ref<Image> image;
};

} // namespace QMLib
