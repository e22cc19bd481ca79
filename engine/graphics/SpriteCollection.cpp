#include "engine/graphics/SpriteCollection.h"

#include "engine/graphics/Texture.h"

namespace engine {

SpriteCollection::SpriteCollection(const std::vector<AssetPtr<Sprite>>& sprites) {
    for (const auto& sprite : sprites)
        Add(sprite->Name(), sprite);
}

void SpriteCollection::Add(std::string name, AssetPtr<Sprite> sprite) {
    if (m_ByName.emplace(std::move(name), sprite).second) m_Sprites.push_back(std::move(sprite));
}

// A sprite is looked up when what shows it is made, so its page is decoded from then on, if it is not yet.
AssetPtr<Sprite> SpriteCollection::Find(std::string_view name) const {
    const auto found = m_ByName.find(name);
    if (found == m_ByName.end()) return nullptr;
    if (const auto& texture = found->second->GetTexture()) texture->DecodeAhead();
    return found->second;
}

} // namespace engine
