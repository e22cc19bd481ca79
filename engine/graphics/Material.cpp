/*
 * Keeps the values of a shader's properties in two tables, one for numbers and one for textures.
 * The constructor fills their keys from the shader, and no later call adds one, so the setters and
 * getters only look names up. A float is stored as a colour with four equal channels, which lets
 * floats and colours share a table.
 */
#include "engine/graphics/Material.h"

#include "engine/core/Log.h"
#include "engine/graphics/Shader.h"

#include <fmt/format.h>

namespace engine {

Material::Material(std::string_view shaderName, AssetPtr<Texture> mainTexture)
    : name(shaderName), mainTexture(std::move(mainTexture)), m_Shader(Shader::Find(shaderName)) {
    if (!m_Shader) {
        Log(LogLevel::Warning, fmt::format("There is no shader \"{}\"", shaderName));
        // GetShader dereferences this pointer, so it must not stay null. `name` keeps the text
        // that was asked for.
        m_Shader = &Shader::All().front();
    }
    for (const Shader::Property& property : m_Shader->properties) {
        const float initial = property.initial;
        if (property.kind == Shader::PropertyKind::Texture) {
            m_Textures.emplace(property.name, nullptr);
        } else {
            m_Numbers.emplace(property.name, Color{initial, initial, initial, initial});
        }
    }
}

bool Material::HasProperty(std::string_view property) const {
    return m_Numbers.contains(property) || m_Textures.contains(property);
}

void Material::SetFloat(std::string_view property, float value) {
    SetColor(property, {value, value, value, value});
}

void Material::SetColor(std::string_view property, const Color& value) {
    // Indexing with [] would add the missing property, and HasProperty would then report it.
    if (const auto found = m_Numbers.find(property); found != m_Numbers.end()) found->second = value;
}

void Material::SetTexture(std::string_view property, AssetPtr<Texture> value) {
    if (const auto found = m_Textures.find(property); found != m_Textures.end()) found->second = std::move(value);
}

float Material::GetFloat(std::string_view property) const {
    // For a property set as a colour, this is its red channel.
    return GetColor(property).r;
}

Color Material::GetColor(std::string_view property) const {
    const auto found = m_Numbers.find(property);
    return found != m_Numbers.end() ? found->second : Color{0, 0, 0, 0};
}

AssetPtr<Texture> Material::GetTexture(std::string_view property) const {
    const auto found = m_Textures.find(property);
    return found != m_Textures.end() ? found->second : nullptr;
}

} // namespace engine
