#include "engine/assets/AssetDecoder.h"

#include "engine/core/Asset.h"

namespace engine {
namespace {

std::map<std::string, AssetDecoder::Function, std::less<>>& Decoders() {
    static std::map<std::string, AssetDecoder::Function, std::less<>> decoders;
    return decoders;
}

} // namespace

AssetDecoder::AssetDecoder(std::string_view kind, Function decode) {
    Decoders().emplace(kind, decode);
}

bool AssetDecoder::Knows(std::string_view kind) {
    return Decoders().contains(kind);
}

std::shared_ptr<Asset> AssetDecoder::Decode(std::string_view kind, const std::string& name, std::string bytes,
                                            AssetSource& source) {
    const auto decoder = Decoders().find(kind);
    if (decoder == Decoders().end()) throw std::runtime_error(fmt::format("no decoder for the kind '{}'", kind));
    std::shared_ptr<Asset> asset = decoder->second(name, std::move(bytes), source);
    if (!asset) throw std::runtime_error(fmt::format("'{}' is no valid {}", name, kind));
    asset->SetName(name);
    return asset;
}

} // namespace engine
