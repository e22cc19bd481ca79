#pragma once

#include "foundation/Engine.h"

namespace engine {
class CanvasScaler;
}

/// Relates the player's screen, in pixels, to the base screen that the UI is designed for, in canvas units.
namespace iPhoneScreen {

enum class AlignType { Upper, Center, Lower };

/// Has `canvasScaler` fit the width of a narrow screen and the height of a wide one, and takes its size as the base.
void Initialize(CanvasScaler& canvasScaler);

float CurrentScreenSizeX();
int CurrentScreenSizeY();
float CurrentAspect();
float BaseScreenSizeX();
float BaseScreenSizeY();
float BaseAspect();

/// Below 1 on a screen that is narrower than the base, and otherwise 1.
float ScreenScale();
/// How far something that is pinned to an edge moves out on a narrow screen.
float GetBiasScreenAlignY(AlignType type, float percent = 1);
/// The screen's height over the base's width, on every axis.
Vec3 ScaleVector();
float BaseHeightScale();

/// Pixels to one canvas unit.
Vec2 GetTouchScaler();
/// Touches are handled in pixels, so the position stays as it is.
Vec2 TouchScreenPositionToBaseScreenPosition(Vec2 position);
/// Whether the position lies more than `bias` pixels inside every edge.
bool InnerScreen(Vec3 position, float bias);

float GetPixelToMilliMeter(float pixels);
float GetMilliToPixel(float millimetres);
float Get2DSizeToMilliMeter(float size);

} // namespace iPhoneScreen
