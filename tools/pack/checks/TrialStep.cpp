// Loads the assets and builds every template with the game's own code, and works out which packs need which.

#include "engine/assets/AssetDecoder.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "tools/pack/checks/TrialSource.h"
#include "tools/pack/core/Step.h"

namespace pack {
namespace {

using engine::Template;
using engine::Value;

/// Data and sounds name nothing that their decoders would notice, and are large.
bool IsWorthDecoding(const BuiltAsset& asset) {
    // Kinds without a decoder are left out, as trying them could only fail.
    return asset.kind != "data" && asset.kind != "sound" && engine::AssetDecoder::Knows(asset.kind);
}

/// Goes through the fields of one built template for the texts and the assets that they name.
class FieldCheck {
public:
    FieldCheck(Build& build, const TrialSource& source, const BuiltAsset& asset)
        : m_Build(build), m_Source(source), m_Asset(asset) {}

    void CheckNode(const Value& node) const {
        for (const Value& component : node["components"].Items()) {
            // The children are visited whatever the components of this node are.
            if (component["type"].AsString() != "RectTransform") CheckComponent(component);
        }
        for (const Value& child : node["children"].Items())
            CheckNode(child);
    }

private:
    void CheckComponent(const Value& component) const {
        for (const auto& [field, value] : component.Entries()) {
            // "source" and "sources" only say where the fields were written, and serve for the
            // origin below.
            if (field == "type" || field == "source" || field == "sources" || field == "text") continue;
            const Origin origin{component["sources"][field].AsString(component["source"].AsString())};
            if (field != "textId") {
                AddDependencies(value, origin);
            } else if (!m_Build.Has("text", value.AsString())) {
                m_Build.Report(origin, "unknown text id '" + value.AsString() + "'");
            }
        }
    }

    void AddDependencies(const Value& value, const Origin& origin) const {
        if (value.IsString()) {
            // Only names that were asked for count, so a text that merely equals some asset's name
            // adds nothing. If assets of several kinds were requested under one name, each becomes
            // a dependency.
            for (const BuiltAsset* needed : m_Source.Requested(value.AsString()))
                m_Build.Attempt([&] { m_Build.AddDependency(m_Asset, *needed, origin); });
        }
        // Lists and members are searched at any depth, since an asset's name may sit inside a
        // nested value.
        for (const Value& item : value.Items())
            AddDependencies(item, origin);
        for (const auto& [key, member] : value.Entries())
            AddDependencies(member, origin);
    }

    Build& m_Build;
    const TrialSource& m_Source;
    const BuiltAsset& m_Asset;
};

// Works in three passes: decode the assets, build the templates, then compare their fields with
// what was requested. The last pass needs the requests of all templates to be complete.
void TryAssets(Build& build) {
    engine::World world;
    const auto source = std::make_shared<TrialSource>(build);
    world.Provide<engine::AssetSource>(source);

    std::vector<std::pair<const BuiltAsset*, engine::AssetPtr<Template>>> templates;
    for (const auto& [key, asset] : build.Assets()) {
        if (!IsWorthDecoding(asset)) continue;
        const auto decoded = std::dynamic_pointer_cast<const Template>(source->FindAsset(asset.kind, asset.name));
        // The cast gives null for assets that are no templates as well as for those that failed to
        // decode.
        if (decoded) templates.emplace_back(&asset, decoded);
    }
    // The loop above asked for each asset itself, and those requests would make every name look
    // used. From here on only what building the templates asks for is noted.
    source->ForgetRequests();
    // Built one after another, because the source changes its maps without a lock. The check that
    // follows only reads them and can run in parallel.
    for (const auto& [asset, decoded] : templates)
        build.Attempt([&] { decoded->Root(); });
    build.ForEach(templates, [&](const auto& entry) {
        FieldCheck(build, *source, *entry.first).CheckNode(entry.second->Compiled());
    });
}

const Step step{"trial", Stage::Checks, TryAssets};

} // namespace
} // namespace pack
