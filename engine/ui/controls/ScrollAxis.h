#pragma once

namespace engine {

/// What scrolled content does at its ends.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// The state of scrolled content along one axis, and the rules by which it moves. Lengths are canvas units.
struct ScrollAxis {
    /// How far a position lies beyond the ends: negative below `lowest`, positive above `highest`.
    float Overshoot(float at) const;
    /// Where the content goes when a finger pulls it to `target`.
    float Pulled(float target, ScrollMovement movement) const;
    /// The inverse, so that a finger can catch content that is springing back without making it jump.
    float PullFor(float at, ScrollMovement movement) const;
    /// Lets go for `seconds`: the content glides on, slows down and springs back from beyond its ends.
    void Coast(float seconds, ScrollMovement movement, bool inertia);

    float position = 0;
    float velocity = 0;
    /// The positions at which the content's upper and lower end meet the view's. Equal when all of it fits.
    float lowest = 0;
    float highest = 0;
    float viewLength = 0;
};

} // namespace engine
