#pragma once

#include <cstdint>

/// The running world's frame clock, in seconds. "Unscaled" values ignore the time scale.
namespace engine::Time {

/// A longer frame counts as this long, so that a stall does not make everything jump.
constexpr float MaxDelta = 1.0f / 3;

float Delta();
float UnscaledDelta();
double Now();
double UnscaledNow();
double SinceSceneLoad();
uint64_t FrameCount();
float Scale();
void SetScale(float scale);

} // namespace engine::Time
