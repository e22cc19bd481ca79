#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Asset;
class AssetSource;

/// Makes the assets of one kind from their stored bytes. A decoder registers itself:
/// `const AssetDecoder decoder{"sound", DecodeSound};`
class AssetDecoder {
public:
    /// `source` gives the other assets that this one is made of. Throws, or returns null, when the bytes are no good.
    using Function = std::shared_ptr<Asset> (*)(const std::string& name, std::string bytes, AssetSource& source);

    AssetDecoder(std::string_view kind, Function decode);

    static bool Knows(std::string_view kind);
    /// Never null: throws when the kind is unknown or the bytes are no good.
    static std::shared_ptr<Asset> Decode(std::string_view kind, const std::string& name, std::string bytes,
                                         AssetSource& source);
};

} // namespace engine
