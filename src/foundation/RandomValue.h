#pragma once

/// The game's one shared random generator.
namespace App::RandomValue {

void SetSeed(int seed);

/// `max` is excluded: Range(1, 7) is a die.
int Range(int min, int max);
float Range(float min, float max);

} // namespace App::RandomValue
