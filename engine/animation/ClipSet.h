#pragma once

#include "engine/animation/Track.h"

namespace engine {

/// One state of an animator, with all that it moves and calls.
struct Clip {
    struct Cue {
        float time = 0;
        std::string handler;
        /// Null for none.
        Value argument;
    };

    std::string name;
    /// In seconds, and above 0.
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Cue> events;
};

/// A test of one of an animator's parameters. A bool or a trigger counts as 1 while it is set.
struct Condition {
    enum class Test { Equal, NotEqual, Less, Greater };

    bool HoldsFor(int actual) const;

    std::string parameter;
    Test test = Test::NotEqual;
    int value = 0;
};

/// A way from one state to another that the animator takes by itself.
struct Transition {
    /// Null for any state.
    const Clip* from = nullptr;
    const Clip* to = nullptr;
    std::vector<Condition> conditions;
    /// The normalised time before which it is not taken.
    float after = 0;
    /// The seconds over which the pose blends into the new state's.
    float blend = 0;
};

/// States of which one plays at a time.
struct ClipLayer {
    ClipLayer() = default;
    /// Not to be copied, since it points at its own states.
    ClipLayer(ClipLayer&&) = default;

    /// Null when there is no such state.
    const Clip* Find(std::string_view state) const;

    std::string name;
    std::vector<Clip> states;
    /// Null when nothing plays at first.
    const Clip* start = nullptr;
    std::vector<Transition> transitions;
    /// Whether what a state has moved goes back to where it was when the state is left.
    bool restores = false;
};

/// What an animator plays. docs/content.md gives the written form.
class ClipSet : public Asset {
public:
    static constexpr std::string_view Kind = "animator";
    static constexpr std::string_view BaseLayerName = "Base Layer";

    /// Throws std::runtime_error, which names the state and the track, for whatever is written wrongly.
    ClipSet(const Value& written, AssetSource& assets);

    const std::vector<ClipLayer>& Layers() const { return m_Layers; }

private:
    std::vector<ClipLayer> m_Layers;
};

} // namespace engine
