/*
 * Keeps one table from kinds to decoder functions, filled by the constructors and consulted by
 * Decode. A plain decoder is handed the bytes to own, while a rereading one gets a view of them
 * and a function that supplies them again.
 */
#include "engine/assets/AssetDecoder.h"

#include "engine/core/Asset.h"

#include <variant>

namespace engine {
namespace {

using AnyDecoder = std::variant<AssetDecoder::Function, AssetDecoder::Rereading>;

std::map<std::string, AnyDecoder, std::less<>>& Decoders() {
    // Being local, the table is built on first use, so decoders that register during static
    // initialisation in other files find it ready.
    static std::map<std::string, AnyDecoder, std::less<>> decoders;
    return decoders;
}

std::shared_ptr<Asset> Reread(AssetDecoder::Rereading decode, const std::string& name, std::string bytes,
                              AssetSource& source, StoredBytes readAgain) {
    // The view ends with this call, so the decoder must not hold on to it.
    if (readAgain) return decode(name, bytes, std::move(readAgain), source);
    // The lambda shares ownership of the string, so copying the function does not copy the bytes,
    // though each call returns a fresh copy.
    const auto kept = std::make_shared<const std::string>(std::move(bytes));
    return decode(name, *kept, [kept] { return *kept; }, source);
}

} // namespace

AssetDecoder::AssetDecoder(std::string_view kind, Function decode) {
    // emplace leaves an existing entry alone, so the first decoder registered for a kind stays.
    Decoders().emplace(kind, decode);
}

AssetDecoder::AssetDecoder(std::string_view kind, Rereading decode) {
    Decoders().emplace(kind, decode);
}

bool AssetDecoder::Knows(std::string_view kind) {
    return Decoders().contains(kind);
}

std::shared_ptr<Asset> AssetDecoder::Decode(std::string_view kind, const std::string& name, std::string bytes,
                                            AssetSource& source, StoredBytes readAgain) {
    const auto decoder = Decoders().find(kind);
    if (decoder == Decoders().end()) throw std::runtime_error(fmt::format("no decoder for the kind '{}'", kind));
    std::shared_ptr<Asset> asset;
    if (const auto* const rereading = std::get_if<Rereading>(&decoder->second)) {
        asset = Reread(*rereading, name, std::move(bytes), source, std::move(readAgain));
    } else {
        asset = std::get<Function>(decoder->second)(name, std::move(bytes), source);
    }
    if (!asset) throw std::runtime_error(fmt::format("'{}' is no valid {}", name, kind));
    asset->SetName(name);
    return asset;
}

} // namespace engine
