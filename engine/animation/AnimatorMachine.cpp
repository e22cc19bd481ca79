/*
 * Steps the layers of a clip set. Each layer has its own playheads, while the parameters and the
 * list of notices are shared between them. In a step a layer first takes at most one transition,
 * then moves its time, notes the cues that fall due and poses the objects. Entering a state fills
 * `next`, and leaving moves `next` into `current`, at once without a blend or when the blend has
 * run out.
 */
#include "engine/animation/AnimatorMachine.h"

#include <cmath>

namespace engine {

AnimatorMachine::AnimatorMachine(Object& root, AssetPtr<ClipSet> clips) : m_Clips(std::move(clips)), m_Poser(root) {
    if (!m_Clips) return;
    for (const ClipLayer& layer : m_Clips->Layers()) {
        m_Layers.push_back({.clips = &layer});
    }
    Rewind();
}

// `rest` is kept on purpose to the layer's next fresh state: a layer that restores still puts back
// what the old state had moved. No Exited notice is given.
void AnimatorMachine::Rewind() {
    m_Parameters.clear();
    m_Notices.clear();
    for (Layer& layer : m_Layers) {
        layer.current = {layer.clips->start};
        layer.next = {};
    }
}

bool AnimatorMachine::Play(std::string_view state, int layerIndex, std::optional<float> normalizedTime) {
    const ClipLayer* clips = LayerAt(layerIndex).clips;
    const Clip* clip = clips ? clips->Find(state) : nullptr;
    if (!clip) return false;
    Layer& layer = m_Layers[layerIndex];
    // A given time, even 0, restarts the state that is playing. With 0.5 and a clip of 2 seconds,
    // the playhead starts at 1 second.
    const bool goesOn = clip == layer.current.clip && !layer.next.clip && !normalizedTime;
    if (!goesOn) Enter(layer, {clip, normalizedTime.value_or(0) * clip->length}, 0);
    return true;
}

std::vector<AnimatorMachine::Notice> AnimatorMachine::Advance(float seconds) {
    for (Layer& layer : m_Layers) {
        // Layers go in order, so a trigger that one layer uses up is gone for those after it.
        FollowTransition(layer);
        AdvanceLayer(layer, seconds);
    }
    return std::exchange(m_Notices, {});
}

const AnimatorMachine::Layer& AnimatorMachine::LayerAt(int index) const {
    static const Layer none;
    return index >= 0 && index < LayerCount() ? m_Layers[index] : none;
}

void AnimatorMachine::Set(std::string_view name, Parameter parameter) {
    m_Parameters[std::string(name)] = parameter;
}

int AnimatorMachine::Get(std::string_view name) const {
    const auto found = m_Parameters.find(name);
    return found == m_Parameters.end() ? 0 : found->second.value;
}

void AnimatorMachine::Enter(Layer& layer, Playhead playhead, float blend) {
    // A transition that is cut short is completed first, so its target becomes the state being
    // left. The pose read below is the half-blended one, so the new blend starts without a jump.
    if (layer.next.clip) Leave(layer);
    layer.next = playhead;
    layer.blendLength = blend;
    // Without a blend `next` is never left filled, so AdvanceLayer does not divide by a blend
    // length of 0.
    if (blend <= 0) return Leave(layer);
    layer.blendFrom = m_Poser.Read(*playhead.clip);
}

/// Ends the current state in favour of the next.
void AnimatorMachine::Leave(Layer& layer) {
    // A fresh state has not been announced as entered, so it is not announced as exited either.
    if (layer.current.clip && !layer.current.isFresh) m_Notices.push_back({Notice::Kind::Exited, layer.current.clip});
    layer.current = std::exchange(layer.next, {});
}

bool AnimatorMachine::IsOpen(const Transition& transition, const Layer& layer) const {
    // During a transition the state being entered is the one that counts, so a transition can lead
    // on before the blend is over.
    const Playhead& playhead = layer.next.clip ? layer.next : layer.current;
    if (transition.from && transition.from != playhead.clip) return false;
    if (transition.after > 0 && playhead.NormalizedTime() < transition.after) return false;
    bool isTriggered = false;
    for (const Condition& condition : transition.conditions) {
        const auto found = m_Parameters.find(condition.parameter);
        const Parameter parameter = found == m_Parameters.end() ? Parameter() : found->second;
        if (!condition.HoldsFor(parameter.value)) return false;
        isTriggered = isTriggered || parameter.isTrigger;
    }
    // A bool that stays set must not start its state anew in every frame.
    return transition.from || isTriggered || transition.to != playhead.clip;
}

void AnimatorMachine::FollowTransition(Layer& layer) {
    for (const Transition& transition : layer.clips->transitions) {
        if (!IsOpen(transition, layer)) continue;
        for (const Condition& condition : transition.conditions) {
            std::erase_if(m_Parameters, [&condition](const auto& entry) {
                return entry.first == condition.parameter && entry.second.isTrigger;
            });
        }
        // The first open transition wins, which makes the order of the list their priority.
        return Enter(layer, {transition.to}, transition.blend);
    }
}

void AnimatorMachine::AdvanceLayer(Layer& layer, float seconds) {
    const bool isBlending = layer.next.clip != nullptr;
    Playhead& playhead = isBlending ? layer.next : layer.current;
    if (!playhead.clip) return;
    const Clip& clip = *playhead.clip;
    if (playhead.isFresh) m_Notices.push_back({Notice::Kind::Entered, &clip});
    if (playhead.isFresh && layer.clips->restores) {
        // The old state's objects go back before the new rest is read, or the new rest would hold
        // the old state's pose. A blend still starts from that pose, since Enter has read it
        // already.
        m_Poser.MoveTowards(std::exchange(layer.rest, {}), 1);
        layer.rest = m_Poser.Read(clip);
    }
    // Must come before the time moves and the fresh mark is cleared, because it needs both as they
    // were.
    NoteEvents(playhead, seconds);

    // A state that stands still, or has ended, leaves its objects to the game.
    const bool isMoving =
        seconds != 0 && (clip.loop || std::min(playhead.seconds, playhead.seconds + seconds) < clip.length);
    // The exchange stands first so that the mark is cleared whatever the other two say.
    const bool mustShow = std::exchange(playhead.isFresh, false) || isMoving || isBlending;
    playhead.seconds += seconds;
    // A looping clip of 2 seconds at 5 seconds has done 2 whole rounds, so the moment shown is 1
    // second.
    const float rounds = clip.loop ? std::floor(playhead.NormalizedTime()) : 0;
    const float moment = playhead.seconds - rounds * clip.length;
    // With a blend of 0.4 seconds and 0.1 played, the old pose still has a share of 0.75.
    const float oldShare = isBlending ? 1 - playhead.seconds / layer.blendLength : 0;
    if (isBlending) layer.current.seconds += seconds;
    // `playhead` refers to `next`, which Leave empties, so all that is needed from it has been
    // worked out above.
    if (isBlending && oldShare <= 0) Leave(layer);

    if (mustShow) m_Poser.Show(clip, moment);
    if (oldShare > 0) m_Poser.MoveTowards(layer.blendFrom, oldShare);
}

// A cue is due after the old time and up to and including the new one, so a cue on the border of
// two steps fires once. A looping clip of 1 second that goes from 0.75 to 1.25 checks rounds 0 and
// 1; a cue at 0.25 has the moments 0.25 and 1.25, and only the second is noted.
void AnimatorMachine::NoteEvents(const Playhead& playhead, float seconds) {
    const Clip& clip = *playhead.clip;
    if (clip.events.empty()) return;
    const float end = playhead.seconds + seconds;
    const int firstRound = clip.loop ? static_cast<int>(playhead.seconds / clip.length) : 0;
    const int lastRound = clip.loop ? static_cast<int>(end / clip.length) : 0;
    for (int round = firstRound; round <= lastRound; ++round) {
        for (const Clip::Cue& cue : clip.events) {
            const float moment = static_cast<float>(round) * clip.length + cue.time;
            const bool isAhead = moment > playhead.seconds || (playhead.isFresh && moment == playhead.seconds);
            if (isAhead && moment <= end) m_Notices.push_back({Notice::Kind::Event, &clip, &cue});
        }
    }
}

} // namespace engine
