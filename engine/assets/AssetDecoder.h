#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Asset;
class AssetSource;

/// Reads an asset's stored bytes again, on any thread, for as long as it is held. Throws when they are damaged.
using StoredBytes = std::function<std::string()>;

/// Makes the assets of one kind from their stored bytes. A decoder registers itself:
/// `const AssetDecoder decoder{"sound", DecodeSound};`
class AssetDecoder {
public:
    /// `source` gives the other assets that this one is made of. Throws, or returns null, when the bytes are no good.
    using Function = std::shared_ptr<Asset> (*)(const std::string& name, std::string bytes, AssetSource& source);
    /// For an asset that reads its bytes again whenever it decodes them, as a picture does, rather than keep them.
    using Rereading = std::shared_ptr<Asset> (*)(const std::string& name, std::string_view bytes, StoredBytes readAgain,
                                                 AssetSource& source);

    AssetDecoder(std::string_view kind, Function decode);
    AssetDecoder(std::string_view kind, Rereading decode);

    static bool Knows(std::string_view kind);
    /// Never null: throws when the kind is unknown or the bytes are no good. Without `readAgain`, an asset that reads
    /// its bytes again keeps them.
    static std::shared_ptr<Asset> Decode(std::string_view kind, const std::string& name, std::string bytes,
                                         AssetSource& source, StoredBytes readAgain = {});
};

} // namespace engine
