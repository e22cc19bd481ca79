#pragma once

/// The floor under the game's figures: the least that a frame of the screen's size costs on this machine's GL. Each
/// frame clears the screen, draws a backdrop over all of it and 500 blended sprites of 64 px in one draw call, and
/// waits for the GL to finish.
class FloorLoop {
public:
    struct Figures {
        /// On the steady clock, when the first frame had finished.
        double firstFrameAtMilliseconds = 0;
        double medianFrameMilliseconds = 0;
    };

    static constexpr int SpriteCount = 500;
    static constexpr int SpriteSize = 64;

    /// Runs `frames` frames after the first.
    static Figures Run(int frames);
};
