#pragma once

#include "tools/pack/core/Palette.h"
#include "tools/pack/core/Yaml.h"

namespace pack {

/// How one sprite is made. docs/content.md lists the settings.
struct SpriteRecipe {
    std::string name;
    Yaml settings;
    Origin origin;
};

/// The sprites of one folder of content/art: those that its YAML files list, and one for each SVG file that they do
/// not mention.
class ArtFolder {
public:
    ArtFolder(Path folder, const std::vector<Path>& files, const Palette& palette);

    const std::vector<SpriteRecipe>& Recipes() const { return m_Recipes; }
    /// The name of the folder's sprite collection, when a list gives one.
    const Yaml& CollectionName() const { return m_CollectionName; }
    /// Whether a list says that the canvas alone draws the folder's pictures, so that its pages are also kept at
    /// half their size for screens that show no more of them.
    bool HasHalfPages() const { return m_HasHalfPages; }

    Path SvgPath(const SpriteRecipe& recipe) const { return m_Folder / recipe.settings["svg"].Text(); }
    /// The recipe's SVG file with its replacements made.
    std::string SvgText(const SpriteRecipe& recipe) const;
    /// A text that changes whenever any of the folder's pictures would.
    std::string Fingerprint() const;

private:
    void ReadList(const Path& file);
    Yaml Inherit(const Yaml& settings, const Yaml& defaults) const;
    void AddUnlisted(const Path& svg);

    Path m_Folder;
    const Palette& m_Palette;
    std::vector<SpriteRecipe> m_Recipes;
    Yaml m_CollectionName;
    bool m_HasHalfPages = false;
};

} // namespace pack
