/*
 * Keeps a table of short GLSL bodies, each with the properties it reads and the values these start
 * from. All builds the table on its first call and hands out a view of it, and Find searches that
 * view by name. The bodies use Sample, Fit and the properties without declaring them, so the
 * program around them has to supply these.
 */
#include "engine/graphics/Shader.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::string_view Plain = "result = Sample(uv) * color;";

// The weights add up to 1, so white stays white, and a weighted sum of premultiplied channels is
// still premultiplied.
constexpr std::string_view Grey = R"(
    result = Sample(uv) * color;
    result.rgb = vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114)));)";

constexpr std::string_view VertexColour = "result = color;";

constexpr std::string_view Silhouette = "result = color * Sample(uv).a;";

// Each tap falls between four texels, so four taps weigh nine.
constexpr std::string_view Blur = R"(
    vec2 reach = 0.5 / vec2(textureSize(_MainTex, 0));
    vec2 across = vec2(reach.x, -reach.y);
    result = (Sample(uv + reach) + Sample(uv - reach) + Sample(uv + across) + Sample(uv - across)) * 0.25 * color;)";

// The edge starts at -softness, not 0: with _Range 0 even a red of 0 gets full cover, and with
// _Range 1 even a red of 1 gets none.
constexpr std::string_view Wipe = R"(
    const float softness = 0.02;
    float edge = mix(-softness, 1.0, _Range);
    result = _Color * color * smoothstep(edge, edge + softness, texture(_MaskTex, uv).r);)";

constexpr std::string_view FillColor = R"(
    vec2 fitted = Fit(uv, _RectAspect / _TextureAspect);
    result = (fitted == clamp(fitted, 0.0, 1.0) ? Sample(fitted) : _FillColor) * color;)";

constexpr std::string_view FillClamp =
    "result = Sample(clamp(Fit(uv, _RectAspect / _TextureAspect), 0.0, 1.0)) * color;";

} // namespace

std::span<const Shader> Shader::All() {
    using Kind = PropertyKind;
    constexpr Property TextureAspect{"_TextureAspect", Kind::Float, 1};
    constexpr Property RectAspect{"_RectAspect", Kind::Float, 1};
    // Static and constant, so the spans from All and the pointers from Find stay valid between
    // calls.
    static const std::vector<Shader> shaders{
        {"Default", Plain},
        {"UI/Default", Plain},
        {.name = "Solid", .body = Plain, .cullsBackFaces = true},
        {"Grey", Grey},
        {"Silhouette", Silhouette},
        {"Colour", VertexColour},
        {"Blur", Blur},
        {"UI/Wipe", Wipe, {{"_Range", Kind::Float}, {"_MaskTex", Kind::Texture}, {"_Color", Kind::Color, 1}}},
        {"UI/FillColor", FillColor, {TextureAspect, RectAspect, {"_FillColor", Kind::Color}}},
        {"UI/FillClamp", FillClamp, {TextureAspect, RectAspect}},
    };
    return shaders;
}

const Shader* Shader::Find(std::string_view name) {
    const auto shaders = All();
    const auto found = std::ranges::find(shaders, name, &Shader::name);
    return found != shaders.end() ? &*found : nullptr;
}

} // namespace engine
