/*
 * Runs the enabled animators in the world's animation phase and tells game code what happened.
 * Each animator builds an AnimatorMachine on first use, and both the setters and the getters work
 * through it. Advance lets the machine finish its whole step before it raises events and calls
 * handlers, so game code never meets a layer halfway through a change.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorMachine.h"
#include "engine/graphics/Enabled.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"

DESCRIBE(engine::Animator, engine::Component) {
    PROPERTY("clips", Clips, SetClips);
    FIELD(speed);
    FIELD(unscaledTime);
    FIELD(stateEntered);
    FIELD(stateExited);
}

namespace engine {
namespace {

void AdvanceAll() {
    // A clip may switch other animators on and off, so the list is copied.
    const std::vector<Ref<Animator>> animators(Enabled<Animator>::All().begin(), Enabled<Animator>::All().end());
    for (const Ref<Animator>& animator : animators) {
        // Handlers run for an earlier animator in this pass may have switched this one off since
        // the copy was made, so the test comes right before its turn.
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        const float seconds = animator->unscaledTime ? Time::UnscaledDelta() : Time::Delta();
        RunGuarded("an animation", [&] { animator->Advance(seconds * animator->speed); });
    }
}

struct AnimationSystem {
    AnimationSystem() { World::Current().AddToPhase(Phase::Animation, AdvanceAll); }
};

std::string NameOf(const Clip* clip) {
    return clip ? clip->name : std::string();
}

float LengthOf(const Clip* clip) {
    return clip ? clip->length : 0;
}

} // namespace

void Animator::SetClips(AssetPtr<ClipSet> clips) {
    m_Clips = std::move(clips);
    // The next call of Machine() builds a new one from the new clips, with the start states and no
    // parameters.
    m_Machine = nullptr;
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    // An empty name that finds no state passes without a warning.
    if (Machine().Play(state, layer, normalizedTime) || state.empty()) return;
    Log(LogLevel::Warning, GetObject().Path() + " has no animator state '" + std::string(state) + "'");
}

void Animator::Advance(float seconds) {
    using Kind = AnimatorMachine::Notice::Kind;
    // Called for its effect: m_Machine is null before the first use and after SetClips, and the
    // next line needs it filled. The local pointer then keeps the machine, whose clip set the
    // notices point into, until the loop ends.
    Machine();
    const std::shared_ptr<AnimatorMachine> machine = m_Machine; // A handler may give this animator other clips.
    for (const auto& [kind, clip, cue] : machine->Advance(seconds)) {
        // A handler may have destroyed this animator, in which case the remaining notices are
        // dropped.
        if (!IsAlive()) return;
        if (kind == Kind::Entered) stateEntered(clip->name);
        if (kind == Kind::Exited) stateExited(clip->name);
        if (kind == Kind::Event)
            CallHandlers(GetObject(), cue->handler, cue->argument.IsNull() ? std::any() : cue->argument);
    }
}

void Animator::SetInteger(std::string_view name, int value) {
    // Replaces the whole parameter, so the trigger mark goes too. ResetTrigger relies on this.
    Machine().Set(name, {value});
}

int Animator::GetInteger(std::string_view name) const {
    return Machine().Get(name);
}

void Animator::SetTrigger(std::string_view name) {
    Machine().Set(name, {.value = 1, .isTrigger = true});
}

int Animator::LayerCount() const {
    return Machine().LayerCount();
}

std::string Animator::LayerName(int layer) const {
    const ClipLayer* clips = Machine().LayerAt(layer).clips;
    return clips ? clips->name : std::string();
}

bool Animator::HasState(std::string_view state, int layer) const {
    const ClipLayer* clips = Machine().LayerAt(layer).clips;
    return clips && clips->Find(state);
}

std::string Animator::StateName(int layer) const {
    return NameOf(Machine().LayerAt(layer).current.clip);
}

float Animator::NormalizedTime(int layer) const {
    return Machine().LayerAt(layer).current.NormalizedTime();
}

float Animator::StateLength(int layer) const {
    return LengthOf(Machine().LayerAt(layer).current.clip);
}

std::string Animator::NextStateName(int layer) const {
    return NameOf(Machine().LayerAt(layer).next.clip);
}

float Animator::NextStateLength(int layer) const {
    return LengthOf(Machine().LayerAt(layer).next.clip);
}

void Animator::OnEnabled() {
    Local<AnimationSystem>();
    Enabled<Animator>::Add(*this);
}

void Animator::OnDisabled() {
    Enabled<Animator>::Remove(*this);
    // The object's own state tells the two cases apart: if it is still active, only the component
    // was disabled, and the playheads stay where they are.
    if (m_Machine && !GetObject().IsActive()) m_Machine->Rewind();
}

AnimatorMachine& Animator::Machine() const {
    if (!m_Machine) m_Machine = std::make_shared<AnimatorMachine>(GetObject(), m_Clips);
    return *m_Machine;
}

} // namespace engine
