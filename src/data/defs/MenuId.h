#pragma once

/// The full screens, whose objects are named "Menu" + the enumerator, and after MenuLast the scene switches.
enum class MenuId {
    None = -1,
    Title,
    Download,
    Clear,
    Home,
    DataLoading,
    NameEntry,
    GameMain,
    HeaderHome,
    FooterHome,
    Background,
    GachaAct,
    OtherUserMap,
    Movie,
    DebugTop,
    MenuLast,
    TitleScene,
    HomeScene,
    GameScene,
    GachaScene,
    OtherUserScene,
    MovieScene,
    Kind
};

/// The scene that a screen manager belongs to.
enum class MenuIdGroup { None = -1, Title, Home, Game, Gacha, Movie };

namespace MenuIdManager {

constexpr bool IsSceneID(MenuId menuId) {
    return menuId >= MenuId::TitleScene && menuId <= MenuId::MovieScene;
}

} // namespace MenuIdManager
