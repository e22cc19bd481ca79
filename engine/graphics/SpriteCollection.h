#pragma once

#include "engine/graphics/Sprite.h"

#include <map>
#include <string_view>

namespace engine {

/// Sprites that belong together and are picked by name. Their pages are decoded ahead of their drawing only once a
/// sprite on them is picked, as most collections hold many sprites that nothing shows.
class SpriteCollection : public Asset {
public:
    static constexpr std::string_view Kind = "sprites";

    SpriteCollection() = default;
    explicit SpriteCollection(const std::vector<AssetPtr<Sprite>>& sprites);

    void Add(std::string name, AssetPtr<Sprite> sprite);
    /// Null when there is no such sprite.
    AssetPtr<Sprite> Find(std::string_view name) const;
    /// In the order added.
    const std::vector<AssetPtr<Sprite>>& Sprites() const { return m_Sprites; }

private:
    std::vector<AssetPtr<Sprite>> m_Sprites;
    std::map<std::string, AssetPtr<Sprite>, std::less<>> m_ByName;
};

} // namespace engine
