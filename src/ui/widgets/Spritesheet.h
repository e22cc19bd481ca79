#pragma once

#include "engine/graphics/SpriteCollection.h"
#include "foundation/Engine.h"

namespace engine {
class Binder;
} // namespace engine

namespace QMLib {

/// Sprites that are picked by name. A template fills one with the name of an art folder's collection.
class Spritesheet {
public:
    using SpriteList = std::vector<AssetPtr<Sprite>>;

    Spritesheet() = default;
    explicit Spritesheet(AssetPtr<SpriteCollection> collection) : m_Collection(std::move(collection)) {}

    void ReadFrom(const Value& value, Binder& binder);
    /// Whether it has been given any collection.
    explicit operator bool() const { return m_Collection != nullptr; }

    // A sprite or texture that is not there is null.
    AssetPtr<Texture> texture() const;
    int Count() const { return static_cast<int>(Sprites().size()); }
    AssetPtr<Sprite> Item(int index) const;
    AssetPtr<Sprite> Item(std::string_view name) const { return Find(name); }
    AssetPtr<Sprite> Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    /// Does nothing unless they all lie in one texture.
    void SetSprites(const SpriteList& sprites);
    /// The names that hold every word of `match`, in any letter case; or only the name that is `match` itself.
    std::vector<std::string> GetSprites(std::string_view match = {}) const;

    SpriteList::const_iterator begin() const { return Sprites().begin(); }
    SpriteList::const_iterator end() const { return Sprites().end(); }

    /// When set, selectors draw the sheet's sprites with it.
    std::shared_ptr<Material> material;

private:
    const SpriteList& Sprites() const;

    AssetPtr<SpriteCollection> m_Collection;
};

} // namespace QMLib
