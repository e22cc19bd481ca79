/*
 * Gives access by name, index or search to the sprites of one shared collection. Every reader goes
 * through m_Collection and treats a missing one as an empty sheet, so no caller has to check
 * first.
 */
#include "ui/widgets/Spritesheet.h"

#include "engine/scene/FieldBinding.h"
#include "engine/util/Strings.h"

namespace QMLib {
namespace {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // The letter is taken as unsigned char because std::tolower is undefined for negative values.
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

} // namespace

void Spritesheet::ReadFrom(const Value& value, Binder& binder) {
    ReadField(value, m_Collection, binder);
}

AssetPtr<Texture> Spritesheet::texture() const {
    return Sprites().empty() ? nullptr : Sprites().front()->GetTexture();
}

AssetPtr<Sprite> Spritesheet::Item(int index) const {
    return index >= 0 && index < Count() ? Sprites()[index] : nullptr;
}

AssetPtr<Sprite> Spritesheet::Find(std::string_view name) const {
    return m_Collection ? m_Collection->Find(name) : nullptr;
}

void Spritesheet::SetSprites(const SpriteList& sprites) {
    const auto fits = [&](const auto& sprite) { return sprite && sprite->GetTexture() == sprites[0]->GetTexture(); };
    // One null or foreign sprite rejects the whole list and keeps the old collection. An empty
    // list passes, and leaves a sheet that counts as given but holds nothing.
    if (std::ranges::all_of(sprites, fits)) m_Collection = std::make_shared<SpriteCollection>(sprites);
}

std::vector<std::string> Spritesheet::GetSprites(std::string_view match) const {
    const std::string wanted = LowerCase(match);
    const auto words = Split(wanted, " ");
    std::vector<std::string> names;
    for (const auto& sprite : Sprites()) {
        const std::string name = LowerCase(sprite->Name());
        // Without this, an empty search would equal an unnamed sprite and return only that.
        if (name.empty()) continue;
        if (name == wanted) return {sprite->Name()};
        const auto isInName = [&](const auto& word) { return name.find(word) != std::string::npos; };
        // Words match in any order: "Red btn" finds "btn_red_01".
        if (std::ranges::all_of(words, isInName)) names.push_back(sprite->Name());
    }
    return names;
}

const Spritesheet::SpriteList& Spritesheet::Sprites() const {
    // One lasting empty list allows returning a reference, and lets begin() and end() belong to
    // the same vector.
    static const SpriteList none;
    return m_Collection ? m_Collection->Sprites() : none;
}

} // namespace QMLib
