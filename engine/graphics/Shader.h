#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// A way of painting triangles. These are built in:
///
///     Default, UI/Default   texture times vertex colour
///     Solid                 the same, without the triangles turned away from the camera: for convex solids
///     Grey                  Default without its hues
///     Silhouette            the vertex colour in the shape of the texture
///     Colour                the vertex colour alone, for what has no picture
///     Blur                  one blur pass
///     UI/Wipe               _Color wherever the red of _MaskTex is above _Range: 0 covers all, 1 nothing
///     UI/FillColor          the texture kept at _TextureAspect inside _RectAspect, with _FillColor around it
///     UI/FillClamp          the same, with the texture's edge drawn out around it
struct Shader {
    enum class PropertyKind { Float, Color, Texture };

    struct Property {
        std::string_view name;
        PropertyKind kind;
        /// The first value of a float, and of each channel of a colour.
        float initial = 0;
    };

    static std::span<const Shader> All();
    static const Shader* Find(std::string_view name);

    std::string_view name;
    /// GLSL statements that set `result` from `uv`, `color`, `_MainTex` and the properties, all premultiplied.
    std::string_view body;
    std::vector<Property> properties;
    /// Leaves out the triangles whose corners run counterclockwise on the screen, which are the far side of a solid
    /// whose faces run clockwise seen from outside. A convex solid then needs no depth buffer, and several are drawn
    /// right when the farthest comes first.
    bool cullsBackFaces = false;
};

} // namespace engine
