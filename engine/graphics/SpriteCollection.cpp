#include "engine/graphics/SpriteCollection.h"

namespace engine {

SpriteCollection::SpriteCollection(const std::vector<AssetPtr<Sprite>>& sprites) {
    for (const auto& sprite : sprites)
        Add(sprite->Name(), sprite);
}

void SpriteCollection::Add(std::string name, AssetPtr<Sprite> sprite) {
    if (m_ByName.emplace(std::move(name), sprite).second) m_Sprites.push_back(std::move(sprite));
}

AssetPtr<Sprite> SpriteCollection::Find(std::string_view name) const {
    const auto found = m_ByName.find(name);
    return found != m_ByName.end() ? found->second : nullptr;
}

} // namespace engine
