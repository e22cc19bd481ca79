#pragma once

#include "foundation/Engine.h"

namespace engine {
class Camera;
class Sprite;
} // namespace engine

/// Short ways to point the view and to find pieces on the screen. When the camera, the map or the piece is missing,
/// they do nothing, or give zero.
namespace GameCameraControllerUtil {

void SetCameraToMyPlayer();
/// At once, unless `time` is above 0.
void GotoMyPlayer(float time);
void SetCameraToTargetPlayer(const std::string& userId);
void SetCameraToGrid(int x, int y);
void GotoGrid(int x, int y, float time);
/// To the placement cursor while it is shown, and otherwise to the player.
void GotoCenteringTarget();
/// GameCameraController::SetScrollEnable, where there is a board.
void SetScrollEnable(bool flag);

/// Goes to the next display mode, and tells whether the harvest balloons are shown.
bool DecoDispChange();
/// 0: all is shown, 1: no name plates, 2: no decorations.
int DecoDispState();
bool IsDecoDisp();

Vec3 GetPlayerScreenPosition();
/// Of a friend's piece, or without an id the player's.
Vec3 GetPlayerOverheadScreenPosition(const std::string& userId = {});
/// The box on the screen around the pictures of the player's piece; empty without a piece.
Rect GetPlayerScreenRect();
/// The box on the screen around the pictures of the map that an object and those below it show; empty without any.
Rect GetDrawnScreenRect(Object& object);
/// The box on the screen around the picture of a sprite placed on the map by `toWorld`; empty without a board camera.
Rect GetSpriteScreenRect(const Sprite& sprite, const Mat4& toWorld);
/// The point of the field at which the view aims to show a piece.
Vec3 GetPlayerLocalPos(const Ref<Object>& piece);

Ref<Camera> GetUIEffectCamera();
Ref<Camera> GetDiceCamera();

} // namespace GameCameraControllerUtil
