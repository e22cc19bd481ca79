#include "engine/util/Strings.h"
#include "tools/pack/core/Build.h"
#include "tools/pack/core/Step.h"
#include "tools/pack/core/Yaml.h"

namespace pack {
namespace {

constexpr auto PatternFile = "table_pictures.yaml";

/// `pattern` with each {Column} replaced by the row's cell.
std::string PictureOf(const engine::Value& row, std::string pattern) {
    for (const auto& [column, cell] : row.Entries())
        pattern = engine::ReplaceAll(pattern, "{" + column + "}", cell.IsString() ? cell.AsString() : cell.Dump());
    return pattern;
}

void CheckTable(Build& build, const Yaml::Entry& patterns) {
    const BuiltAsset* asset = build.FindAsset("data", "master_" + patterns.key);
    if (!asset) throw ContentError(patterns.origin, "unknown table '" + patterns.key + "'");

    const engine::Value table = engine::Value::Parse(asset->bytes).value();
    for (const engine::Value& row : table["DataList"].Items()) {
        for (const Yaml& pattern : patterns.value.OneOrMany()) {
            const std::string picture = PictureOf(row, pattern.Text());
            if (!build.Has("sprite", picture)) build.Report(pattern.Where(), "there is no sprite '" + picture + "'");
        }
    }
}

/// The game finds a row's picture by a name that it composes, so only this step can tell that one is missing.
void CheckPictures(Build& build) {
    const Path file = build.Options().content / PatternFile;
    if (!std::filesystem::exists(file)) return;

    const Yaml settings = Yaml::Load(file);
    settings.AllowOnly({"check", "sprites"});
    if (!settings["check"].Bool()) return;
    for (const Yaml::Entry& patterns : settings["sprites"].Entries())
        CheckTable(build, patterns);
}

const Step tablePictures{"table pictures", Stage::Checks, CheckPictures};

} // namespace
} // namespace pack
