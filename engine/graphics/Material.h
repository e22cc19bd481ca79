#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture;
struct Shader;

enum class BlendMode { Normal, Additive, Multiply, Replace };

/// How triangles are painted: a shader (Shader.h lists them) and the values of its properties.
class Material {
public:
    /// An unknown name gives the default shader and a warning.
    explicit Material(std::string_view shaderName = "Default", AssetPtr<Texture> mainTexture = nullptr);

    const Shader& GetShader() const { return *m_Shader; }
    bool HasProperty(std::string_view property) const;

    /// Setting a property that the shader lacks does nothing, and reading one gives zero.
    void SetFloat(std::string_view property, float value);
    void SetColor(std::string_view property, const Color& value);
    void SetTexture(std::string_view property, AssetPtr<Texture> value);
    float GetFloat(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    AssetPtr<Texture> GetTexture(std::string_view property) const;

    std::string name;
    /// Used where the drawable brings no texture of its own.
    AssetPtr<Texture> mainTexture;
    BlendMode blend = BlendMode::Normal;

private:
    const Shader* m_Shader;
    std::map<std::string, Color, std::less<>> m_Numbers;
    std::map<std::string, AssetPtr<Texture>, std::less<>> m_Textures;
};

} // namespace engine
