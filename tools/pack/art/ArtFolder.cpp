/*
 * Gathers the sprites of one folder as a list of recipes and supplies the SVG text they are drawn
 * from. The constructor reads the YAML lists before it looks at the SVG files, since AddUnlisted
 * can only tell which drawings are spare once the listed recipes are there. Recipes stay in the
 * order they were read, which `like` depends on. SvgText makes the replacements anew on each call,
 * for Fingerprint too.
 */
#include "tools/pack/art/ArtFolder.h"

namespace pack {
namespace {

using Replacements = std::vector<std::pair<std::string, std::string>>;

/// Replaces in one pass, so that two colours can be swapped.
std::string Replace(const std::string& text, const Replacements& replacements) {
    // The earliest match from `done` on wins, and the first listed where two start together. What
    // was put in is not searched again: with a to b and b to a, "ab" becomes "ba". An empty key
    // would match without moving `done` on, so SvgText refuses one.
    std::string result;
    for (size_t done = 0;;) {
        size_t nearest = std::string::npos;
        const Replacements::value_type* chosen = nullptr;
        for (const auto& replacement : replacements) {
            const size_t found = text.find(replacement.first, done);
            if (found >= nearest) continue;
            nearest = found;
            chosen = &replacement;
        }
        if (!chosen) return result + text.substr(done);
        result += text.substr(done, nearest - done) + chosen->second;
        done = nearest + chosen->first.size();
    }
}

} // namespace

// The palette is kept by reference and must outlive the folder.
ArtFolder::ArtFolder(Path folder, const std::vector<Path>& files, const Palette& palette)
    : m_Folder(std::move(folder)), m_Palette(palette) {
    for (const Path& file : files) {
        if (file.extension() == ".yaml") ReadList(file);
    }
    for (const Path& file : files) {
        if (file.extension() == ".svg") AddUnlisted(file);
    }
}

void ArtFolder::ReadList(const Path& file) {
    const Yaml list = Yaml::Load(file);
    if (list["collection"]) m_CollectionName = list["collection"];
    if (list["halfPages"]) m_HasHalfPages = list["halfPages"].Bool();
    for (const auto& [name, written, origin] : list.Entries()) {
        if (name == "defaults" || name == "collection" || name == "halfPages") continue;
        Yaml settings = Inherit(written, list["defaults"]);
        settings.AllowOnly({"svg", "id", "crop", "view", "replace", "emoji", "emojiBox", "badge", "size", "scale",
                            "mirror", "pivot", "origin", "border", "pixelsPerUnit", "pages", "like", "alias"});
        // Checked after inheriting, so a sprite that is `like` another keeps the other's drawing.
        // One named "tree" without any source draws tree.svg.
        if (!settings["svg"] && !settings["emoji"] && !settings["alias"]) {
            settings = settings.With(Yaml::Single("svg", Yaml::Scalar(name + ".svg", origin)));
        }
        m_Recipes.push_back({name, settings, origin});
    }
}

Yaml ArtFolder::Inherit(const Yaml& settings, const Yaml& defaults) const {
    if (settings["alias"]) return settings;
    const Yaml& like = settings["like"];
    if (!like) return defaults.With(settings);
    // The search covers all recipes read so far, so the model may stand in an earlier list. Its
    // settings already hold that list's defaults, and this list's are not added.
    const auto model = std::ranges::find(m_Recipes, like.Text(), &SpriteRecipe::name);
    if (model == m_Recipes.end()) like.Fail("no sprite '" + like.Text() + "' comes before this one in the folder");
    return model->settings.With(settings);
}

void ArtFolder::AddUnlisted(const Path& svg) {
    const auto usesIt = [&](const SpriteRecipe& recipe) { return recipe.settings["svg"] && SvgPath(recipe) == svg; };
    if (svg.filename().string().starts_with('_') || std::ranges::any_of(m_Recipes, usesIt)) return;
    const Origin origin{svg};
    m_Recipes.push_back({svg.stem(), Yaml::Single("svg", Yaml::Scalar(svg.filename(), origin)), origin});
}

std::string ArtFolder::SvgText(const SpriteRecipe& recipe) const {
    const Path file = SvgPath(recipe);
    if (!std::filesystem::exists(file)) throw ContentError(recipe.origin, "there is no file " + file.string());
    const std::string text = ReadFile(file);
    Replacements replacements;
    for (const auto& [from, to, origin] : recipe.settings["replace"].Entries()) {
        if (!to) throw ContentError(origin, "'" + from + "' is replaced by nothing (a #colour needs quotes)");
        replacements.emplace_back(m_Palette.Resolve(from), m_Palette.Resolve(to.Text()));
        // The original text is searched, so a colour that only another replacement would bring in
        // counts as missing.
        if (from.empty() || text.find(replacements.back().first) == std::string::npos) {
            throw ContentError(origin, fmt::format("{} has no '{}' to replace", file.string(), from));
        }
    }
    return Replace(text, replacements);
}

std::string ArtFolder::Fingerprint() const {
    std::string fingerprint;
    for (const SpriteRecipe& recipe : m_Recipes) {
        fingerprint += recipe.name + recipe.settings.ToValue().Dump();
        // The replaced text shows a change of the palette, which the settings alone would not.
        if (recipe.settings["svg"]) fingerprint += SvgText(recipe);
    }
    return fingerprint;
}

} // namespace pack
