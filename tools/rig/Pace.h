#pragma once

// How the rig's player paces what it does, the same for the soak, the crawler and the board's play.

/// A question is answered every so many frames, so that a window may finish opening first.
constexpr int FramesBetweenAnswers = 20;
/// A finger rests that long on a tap: long enough to throw the dice, short enough to open a station's shop.
constexpr float TapSeconds = 0.15f;
/// The roll button is held that long, as a throw asks.
constexpr float RollHoldSeconds = 0.3f;
/// Game seconds that the whole tutorial may take.
constexpr float TutorialPatience = 600;
