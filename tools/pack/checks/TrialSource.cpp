/*
 * Looks assets up in the build, decodes each at most once and keeps the result, even a failed one.
 * Decoders get this source to ask for further assets, so FindAsset and Decode call each other, and
 * m_Decoding tells whose request it is: a request during decoding becomes a dependency, any other
 * is noted by name. Nothing here is locked, so calls to FindAsset must not overlap.
 */
#include "tools/pack/checks/TrialSource.h"

#include "engine/assets/AssetDecoder.h"

namespace pack {

engine::AssetPtr<engine::Asset> TrialSource::FindAsset(std::string_view kind, std::string_view name) {
    const BuiltAsset* const asset = m_Build.FindAsset(std::string(kind), std::string(name));
    if (!asset) return nullptr;
    if (m_Decoding) {
        m_Build.Attempt([&] { m_Build.AddDependency(*m_Decoding, *asset, m_Decoding->origin); });
    } else {
        m_Requested[asset->name].insert(asset);
    }
    // The empty slot also ends a circle of assets that are made of each other.
    const auto [slot, isNew] = m_Decoded.try_emplace(asset);
    // Nested decodes may add entries meanwhile, but iterators into a std::map stay valid.
    if (isNew) slot->second = Decode(*asset);
    return slot->second;
}

std::set<const BuiltAsset*> TrialSource::Requested(const std::string& name) const {
    const auto found = m_Requested.find(name);
    return found == m_Requested.end() ? std::set<const BuiltAsset*>() : found->second;
}

engine::AssetPtr<engine::Asset> TrialSource::Decode(const BuiltAsset& asset) {
    // The outer asset is put back afterwards, so that its later requests are still counted as its
    // own.
    const BuiltAsset* const outer = std::exchange(m_Decoding, &asset);
    engine::AssetPtr<engine::Asset> decoded;
    try {
        decoded = engine::AssetDecoder::Decode(asset.kind, asset.name, asset.bytes, *this);
    } catch (const std::exception& error) {
        m_Build.Report(asset.origin, error.what());
    }
    m_Decoding = outer;
    return decoded;
}

} // namespace pack
