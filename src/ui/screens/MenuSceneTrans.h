#pragma once

/// The jumps to other scenes. Each ends the effects and sounds of the present one first.
namespace MenuSceneTrans {

/// Also releases every asset pack.
void GotoTitle();
void GotoHome();
/// The loading indicator stays up until the board hides it. In the middle of a visit the board is the visited map.
void GotoGame();
void GotoGacha();
void GotoFriendMap();
void GotoMovie();
void ApplicationQuit();

} // namespace MenuSceneTrans
