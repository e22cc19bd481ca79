#pragma once

#include "engine/graphics/Sprite.h"

#include <map>
#include <string_view>

namespace engine {

/// Sprites that belong together and are picked by name.
class SpriteCollection : public Asset {
public:
    SpriteCollection() = default;
    explicit SpriteCollection(const std::vector<std::shared_ptr<Sprite>>& sprites);

    void Add(std::string name, std::shared_ptr<Sprite> sprite);
    /// Null when there is no such sprite.
    std::shared_ptr<Sprite> Find(std::string_view name) const;
    /// In the order added.
    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return m_Sprites; }

private:
    std::vector<std::shared_ptr<Sprite>> m_Sprites;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> m_ByName;
};

} // namespace engine
