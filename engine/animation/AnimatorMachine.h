#pragma once

#include "engine/animation/Poser.h"

#include <optional>

namespace engine {

/// The running side of an animator: which state each layer is in, and the parameters that lead on from there.
class AnimatorMachine {
public:
    /// A state and how long it has played.
    struct Playhead {
        float NormalizedTime() const { return clip ? seconds / clip->length : 1; }

        const Clip* clip = nullptr;
        float seconds = 0;
        /// It has not been shown yet, and an event at this very moment is still due.
        bool isFresh = true;
    };

    struct Layer {
        const ClipLayer* clips = nullptr;
        Playhead current;
        /// Has a clip only during a transition.
        Playhead next;
        float blendLength = 0;
        /// Where the objects were when the transition began.
        Poser::Pose blendFrom;
        /// Where they were before the state that is showing moved them.
        Poser::Pose rest;
    };

    struct Parameter {
        int value = 0;
        bool isTrigger = false;
    };

    /// Something to tell the game once the machine has finished its step.
    struct Notice {
        enum class Kind { Entered, Exited, Event };

        Kind kind;
        const Clip* clip = nullptr;
        const Clip::Cue* cue = nullptr;
    };

    /// `clips` may be null.
    AnimatorMachine(Object& root, AssetPtr<ClipSet> clips);

    /// Back to the start states, with no parameter set.
    void Rewind();
    /// False when the layer has no such state.
    bool Play(std::string_view state, int layer, std::optional<float> normalizedTime);
    std::vector<Notice> Advance(float seconds);

    int LayerCount() const { return static_cast<int>(m_Layers.size()); }
    /// An empty one for an index that names none.
    const Layer& LayerAt(int index) const;
    void Set(std::string_view name, Parameter parameter);
    int Get(std::string_view name) const;

private:
    void Enter(Layer& layer, Playhead playhead, float blend);
    void Leave(Layer& layer);
    bool IsOpen(const Transition& transition, const Layer& layer) const;
    void FollowTransition(Layer& layer);
    void AdvanceLayer(Layer& layer, float seconds);
    void NoteEvents(const Playhead& playhead, float seconds);

    AssetPtr<ClipSet> m_Clips;
    Poser m_Poser;
    std::vector<Layer> m_Layers;
    std::map<std::string, Parameter, std::less<>> m_Parameters;
    std::vector<Notice> m_Notices;
};

} // namespace engine
