#pragma once

/// The groups in which packs are loaded and released.
enum class ResourceCategory {
    MasterData,
    MasterDataInMenu,
    MasterDataInGame,
    Object,
    ObjectInGame,
    SoundData,
    UI,
    Max,
    Unknown = -1
};

namespace ResourceCategoryExtensions {

/// Whether packs of the category survive an ordinary release.
constexpr bool IsDontClear(ResourceCategory category) {
    return category == ResourceCategory::SoundData;
}

} // namespace ResourceCategoryExtensions
