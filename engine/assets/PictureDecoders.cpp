// Textures are stored as PNG files, sprites as JSON that names a texture or another sprite, and sprite collections as
// JSON lists of names.

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentLayout.h"
#include "engine/assets/PackError.h"
#include "engine/core/Value.h"
#include "engine/graphics/SpriteCollection.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

constexpr size_t PngWidthOffset = 16;
constexpr size_t PngHeightOffset = 20;
constexpr uint32_t LargestTextureSide = 8192;

/// Zero when the bytes end before it.
uint32_t ReadBigEndian(std::string_view bytes, size_t offset) {
    if (bytes.size() < offset + sizeof(uint32_t)) return 0;
    uint32_t number = 0;
    for (const unsigned char byte : bytes.substr(offset, sizeof(uint32_t)))
        number = number << 8 | byte;
    return number;
}

template <class T>
std::shared_ptr<T> Require(AssetSource& source, const Value& name) {
    const AssetPtr<T> asset = source.Find<T>(name.AsString());
    if (!asset) throw std::runtime_error(fmt::format("unknown {} '{}'", T::Kind, name.AsString()));
    return std::const_pointer_cast<T>(asset);
}

Vec2 ReadPair(const Value& list, size_t first = 0) {
    return {list[first].AsFloat(), list[first + 1].AsFloat()};
}

/// Set while a sprite collection looks up its sprites. A collection holds many sprites that nothing may show, so their
/// pages are decoded ahead only once one of them is asked for.
thread_local bool t_IsFillingCollection = false;

/// Marks the filling of a collection for as long as it lives.
class CollectionFilling {
public:
    CollectionFilling() { t_IsFillingCollection = true; }
    CollectionFilling(const CollectionFilling&) = delete;
    ~CollectionFilling() { t_IsFillingCollection = false; }
};

/// A half page is only taken where the canvas draws it at about its own pixels, so smaller levels would add nothing.
TextureFilter FilterOf(std::string_view name) {
    return name.ends_with(ContentLayout::HalfPageSuffix) ? TextureFilter::Smooth : TextureFilter::Mipmapped;
}

/// The same picture on a page of half the size, in the same design size.
SpriteLayout HalvedLayout(SpriteLayout layout) {
    constexpr float Half = 0.5f;
    layout.origin *= Half;
    layout.size *= Half;
    layout.border *= Half;
    layout.pixelsPerUnit *= Half;
    layout.density *= Half;
    return layout;
}

/// Only the library of a running game chooses; the pack tool's checks and other sources take the full pages.
bool UsesHalfPages(const AssetSource& source) {
    const auto* const library = dynamic_cast<const AssetLibrary*>(&source);
    return library && library->UsesHalfPages();
}

std::optional<Bitmap> DecodeStored(const StoredBytes& png) {
    try {
        return Bitmap::Decode(png());
    } catch (const PackError&) {
        return std::nullopt;
    }
}

// A texture keeps no copy of its file: each decoding reads it from the pack again, as the pack stores it
// uncompressed, so that a texture that waits for its drawing, or one drawn long ago, costs only its size.
std::shared_ptr<Asset> DecodeTexture(const std::string& name, std::string_view png, StoredBytes readAgain,
                                     AssetSource&) {
    const uint32_t width = ReadBigEndian(png, PngWidthOffset);
    const uint32_t height = ReadBigEndian(png, PngHeightOffset);
    if (std::min(width, height) == 0 || std::max(width, height) > LargestTextureSide) return nullptr;
    const auto texture = std::make_shared<Texture>(
        width, height, [readAgain = std::move(readAgain)] { return DecodeStored(readAgain); });
    texture->filter = FilterOf(name);
    // A texture is looked up when what shows it is made, mostly in the frame before its first drawing.
    if (!t_IsFillingCollection) texture->DecodeAhead();
    return texture;
}

std::shared_ptr<Asset> DecodeSprite(const std::string& name, std::string json, AssetSource& source) {
    const Value stored = Value::Parse(json).value_or(Value());
    if (stored.Has("alias")) {
        const auto original = Require<Sprite>(source, stored["alias"]);
        return std::make_shared<Sprite>(name, original->GetTexture(), original->Layout());
    }
    SpriteLayout layout{.origin = ReadPair(stored["origin"]),
                        .size = ReadPair(stored["size"]),
                        .pivot = ReadPair(stored["pivot"]),
                        .border = Vec4(ReadPair(stored["border"]), ReadPair(stored["border"], 2)),
                        .pixelsPerUnit = stored["pixelsPerUnit"].AsFloat(1),
                        .density = stored["density"].AsFloat(1)};
    if (stored.Has("halfTexture") && UsesHalfPages(source)) {
        return std::make_shared<Sprite>(name, Require<Texture>(source, stored["halfTexture"]), HalvedLayout(layout));
    }
    return std::make_shared<Sprite>(name, Require<Texture>(source, stored["texture"]), layout);
}

std::shared_ptr<Asset> DecodeCollection(const std::string&, std::string json, AssetSource& source) {
    const std::optional<Value> names = Value::Parse(json);
    if (!names) return nullptr;
    const auto collection = std::make_shared<SpriteCollection>();
    const CollectionFilling filling;
    for (const Value& name : names->Items())
        collection->Add(name.AsString(), Require<Sprite>(source, name));
    return collection;
}

const AssetDecoder textures{Texture::Kind, DecodeTexture};
const AssetDecoder sprites{Sprite::Kind, DecodeSprite};
const AssetDecoder collections{SpriteCollection::Kind, DecodeCollection};

} // namespace
} // namespace engine
