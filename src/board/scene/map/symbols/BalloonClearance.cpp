#include "board/scene/map/symbols/BalloonClearance.h"

#include "board/scene/camera/GameCameraController.h"
#include "board/turn/hud/GameMenuController.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"

namespace {

/// How far, in screen pixels, `drawn` sinks to clear each of `parts` that it overlaps, and those that it meets on its
/// way down; at most `deepest`.
float SinkBelow(const Rect& drawn, const std::vector<Rect>& parts, float deepest) {
    float sink = 0;
    for (bool hasSunk = true; hasSunk && sink < deepest;) {
        hasSunk = false;
        const Rect sunk{drawn.x, drawn.y - sink, drawn.width, drawn.height};
        for (const Rect& part : parts) {
            if (!part.Overlaps(sunk)) continue;
            sink = std::max(sink, drawn.Max().y - part.Min().y);
            hasSunk = true;
        }
    }
    return std::min(sink, deepest);
}

/// On the screen, the picture with its pivot at that world point and at that scale.
Rect DrawnAt(const SpriteRenderer& picture, Vec2 pivot, Vec2 scale, const GameCameraController& camera) {
    const Vec2 size = picture.sprite->WorldSize() * scale;
    const Vec2 lowerLeft = pivot - size * picture.sprite->Layout().pivot;
    return Rect::FromCorners(camera.GetWorld2Screen(lowerLeft.x, lowerLeft.y),
                             camera.GetWorld2Screen(lowerLeft.x + size.x, lowerLeft.y + size.y));
}

} // namespace

float SinkUnderTheHeader(const SpriteRenderer& picture, Vec2 pivot, Vec2 scale, float floorY) {
    const auto camera = GameCameraController::Instance();
    const auto hud = GameMenuController::Instance();
    if (!camera || !hud || !picture.sprite) return 0;

    const Rect drawn = DrawnAt(picture, pivot, scale, *camera);
    if (!drawn.Overlaps(Rect::FromCorners(Vec2(0), Service<Screen>().Size()))) return 0;
    const float floorOnScreen = camera->GetWorld2Screen(0, floorY).y;
    // The balloon, and the way down that it may sink.
    const Rect way = Rect::FromCorners({drawn.x, std::min(floorOnScreen, drawn.y)}, drawn.Max());
    const float sink = SinkBelow(drawn, hud->HeaderPictures(way), std::max(drawn.y - floorOnScreen, 0.0f));
    return camera->GetScreen2World(0, sink).y;
}
