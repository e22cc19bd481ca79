/*
 * Collects input as it arrives and shows it to the game frame by frame. Keys, text, wheel and
 * pointer gather in m_Next, which BeginFrame copies to m_Now. Finger events queue up instead and
 * are applied in order, until one would hide a press or a release; it and those behind it wait for
 * the next frame. m_FingerOfSource knows the sources that are down, while m_Touches also keeps a
 * lifted touch until the next frame begins.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace engine {

bool Input::WasPressed(Key key) const {
    return std::ranges::any_of(m_Now.keystrokes, [&](const Keystroke& stroke) { return stroke.key == key; });
}

void Input::StartTextInput(Vec2 lowerLeft, Vec2 upperRight) {
    m_TextArea = {lowerLeft, upperRight};
}

void Input::StopTextInput() {
    m_TextArea.reset();
    // Clearing only m_Next would still show the composition for the rest of this frame.
    m_Now.composition.clear();
    m_Next.composition.clear();
}

void Input::Press(std::int64_t source, Vec2 position) {
    m_FingerEvents.push_back({source, TouchPhase::Began, position});
    m_Next.pointer = position;
}

void Input::Move(std::int64_t source, Vec2 position) {
    m_FingerEvents.push_back({source, TouchPhase::Moved, position});
    m_Next.pointer = position;
}

void Input::Release(std::int64_t source, Vec2 position) {
    m_FingerEvents.push_back({source, TouchPhase::Ended, position});
    m_Next.pointer = position;
}

void Input::CancelTouches() {
    // Waiting events are dropped, so a press that no frame has seen yet never becomes a touch.
    m_FingerEvents.clear();
    for (const auto& [source, fingerId] : m_FingerOfSource) {
        m_FingerEvents.push_back({source, TouchPhase::Canceled, TouchOf(fingerId).position});
    }
}

void Input::TurnWheel(float notches) {
    m_Next.wheel += notches;
}

void Input::PressKey(Key key, bool shift) {
    m_Next.keystrokes.push_back({.key = key, .shift = shift});
}

void Input::Type(std::string text) {
    if (!m_TextArea) return;
    m_Next.keystrokes.push_back({.text = std::move(text)});
    m_Next.composition.clear();
}

void Input::Compose(std::string text) {
    if (m_TextArea) m_Next.composition = std::move(text);
}

void Input::BeginFrame() {
    // A copy and not a move, because the pointer and the composition last beyond the frame; only
    // the wheel and the keystrokes start afresh.
    m_Now = m_Next;
    m_Next.wheel = 0;
    m_Next.keystrokes.clear();

    // Lifted touches must go before the events are applied, or Begin would refuse every new press.
    AgeTouches();
    while (!m_FingerEvents.empty() && Apply(m_FingerEvents.front()))
        m_FingerEvents.pop_front();
}

void Input::AgeTouches() {
    std::erase_if(m_Touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : m_Touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
}

/// False when the event must wait for the next frame, because it would hide a press or a release from the game.
bool Input::Apply(const FingerEvent& event) {
    const auto finger = m_FingerOfSource.find(event.source);
    // A move or release from a source that is not down is used up without effect; a press begins a
    // touch.
    if (finger == m_FingerOfSource.end()) return event.phase != TouchPhase::Began || Begin(event);

    Touch& touch = TouchOf(finger->second);
    const bool lifts = event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled;
    if (!lifts && event.position == touch.position) return true;
    // A touch keeps the phase of its press for a whole frame, so a press and release queued
    // together take two.
    if (touch.phase == TouchPhase::Began) return false;

    touch.phase = lifts ? event.phase : TouchPhase::Moved;
    // Several moves in one frame add up: x going from 10 to 14 to 20 leaves a delta of 10.
    touch.delta += event.position - touch.position;
    touch.position = event.position;
    if (lifts) m_FingerOfSource.erase(finger);
    return true;
}

bool Input::Begin(const FingerEvent& event) {
    // Two quick taps must not look like two fingers.
    if (std::ranges::any_of(m_Touches, &Touch::IsOver)) return false;

    int fingerId = 0;
    // Takes the lowest free number: with 0 and 2 in use, the new finger is 1.
    while (std::ranges::count(m_Touches, fingerId, &Touch::fingerId) > 0)
        ++fingerId;
    m_FingerOfSource[event.source] = fingerId;
    m_Touches.push_back({.fingerId = fingerId, .position = event.position});
    return true;
}

// The finger must have a touch. Those in m_FingerOfSource do, since a source is erased when its
// touch lifts, before the touch is removed.
Touch& Input::TouchOf(int fingerId) {
    return *std::ranges::find(m_Touches, fingerId, &Touch::fingerId);
}

} // namespace engine
