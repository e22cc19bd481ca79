/*
 * Reads and sets the current world's frame clock, so every call here throws when there is no
 * world. A new scale leaves the running frame's delta alone and counts from the next frame on.
 */
#include "engine/scene/Time.h"

#include "engine/scene/World.h"

namespace engine::Time {

float Delta() {
    return World::Current().FrameClock().delta;
}

float UnscaledDelta() {
    return World::Current().FrameClock().unscaledDelta;
}

double Now() {
    return World::Current().FrameClock().now;
}

double UnscaledNow() {
    return World::Current().FrameClock().unscaledNow;
}

double SinceSceneLoad() {
    return Now() - World::Current().FrameClock().sceneLoadedAt;
}

uint64_t FrameCount() {
    return World::Current().FrameClock().frame;
}

float Scale() {
    return World::Current().FrameClock().scale;
}

void SetScale(float scale) {
    World::Current().FrameClock().scale = scale;
}

} // namespace engine::Time
