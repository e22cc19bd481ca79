#pragma once

#include "engine/core/Asset.h"
#include "tools/pack/core/Build.h"

namespace pack {

/// Serves the assets of a build to the engine before they are packed. An asset that cannot be decoded is reported, and
/// what a decoder asks for becomes a dependency.
class TrialSource : public engine::AssetSource {
public:
    explicit TrialSource(Build& build) : m_Build(build) {}

    engine::AssetPtr<engine::Asset> FindAsset(std::string_view kind, std::string_view name) override;

    /// The assets of this name that templates have asked for since ForgetRequests.
    std::set<const BuiltAsset*> Requested(const std::string& name) const;
    void ForgetRequests() { m_Requested.clear(); }

private:
    engine::AssetPtr<engine::Asset> Decode(const BuiltAsset& asset);

    Build& m_Build;
    const BuiltAsset* m_Decoding = nullptr;
    std::map<const BuiltAsset*, engine::AssetPtr<engine::Asset>> m_Decoded;
    std::unordered_map<std::string, std::set<const BuiltAsset*>> m_Requested;
};

} // namespace pack
