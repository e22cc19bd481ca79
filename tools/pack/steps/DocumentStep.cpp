// YAML that reaches the game as plain JSON: each top-level key of a file is one asset.

#include "tools/pack/core/Build.h"
#include "tools/pack/core/Palette.h"
#include "tools/pack/core/Step.h"
#include "tools/pack/core/Yaml.h"

namespace pack {
namespace {

using engine::Value;

void ConvertFolder(Build& build, const std::string& folder, const std::string& kind,
                   const std::function<Value(const Yaml&)>& convert) {
    build.ForEach(build.Sources(folder, ".yaml"), [&](const Path& file) {
        const Yaml documents = Yaml::Load(file);
        for (const auto& [name, document, origin] : documents.Entries())
            build.AddAsset({kind, name, convert(document).Dump(), build.PackOf(file), origin});
    });
}

/// Puts the palette's colours in for their names, in the tracks that drive a colour.
Value WithColors(const Yaml& node, const Palette& palette, bool isColor) {
    if (node.IsMap()) {
        Value::Members members;
        for (const auto& [key, member, origin] : node.Entries()) {
            const bool namesColor = key.ends_with("color") || key.ends_with("Color");
            members.emplace_back(key, WithColors(member, palette, isColor || namesColor));
        }
        return members;
    }
    if (node.IsList()) {
        Value::Array items;
        for (const Yaml& item : node.Items())
            items.push_back(WithColors(item, palette, isColor));
        return items;
    }
    const Value plain = node.ToValue();
    return isColor && plain.IsString() ? Value(palette.Resolve(node.Text())) : plain;
}

void ConvertClips(Build& build) {
    const Palette palette(build.Options().content);
    ConvertFolder(build, "clips", "animator", [&](const Yaml& clips) { return WithColors(clips, palette, false); });
}

const Step clips{"clips", Stage::Sources, ConvertClips};
const Step data{"data", Stage::Sources, [](Build& build) { ConvertFolder(build, "data", "data", &Yaml::ToValue); }};

} // namespace
} // namespace pack
