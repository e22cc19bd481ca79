#pragma once

#include "engine/input/Key.h"
#include "engine/input/Touch.h"

#include <deque>
#include <map>
#include <vector>

namespace engine {

/// The service that holds this frame's input. The mouse is one finger. The host reports events as they come, and
/// they show from the next BeginFrame on.
class Input {
public:
    /// Where the text being edited is, in screen pixels, so that the input method can put its list beside it.
    struct TextArea {
        Vec2 lowerLeft{};
        Vec2 upperRight{};

        bool operator==(const TextArea&) const = default;
    };

    /// In the order in which the fingers came down, with those that lifted in this frame.
    const std::vector<Touch>& Touches() const { return m_Touches; }
    int TouchCount() const { return static_cast<int>(m_Touches.size()); }
    /// Where the mouse or the last finger is, pressed or not.
    Vec2 PointerPosition() const { return m_Now.pointer; }
    /// The notches that the wheel turned in this frame. Positive is away from the player.
    float Wheel() const { return m_Now.wheel; }

    bool WasPressed(Key key) const;
    bool BackPressed() const { return WasPressed(Key::Back); }
    /// This frame's keys and typed text (UTF-8), in order.
    const std::vector<Keystroke>& Keystrokes() const { return m_Now.keystrokes; }
    /// The text that the input method is still composing.
    const std::string& Composition() const { return m_Now.composition; }

    /// Text arrives only between these two. Starting again moves the area.
    void StartTextInput(Vec2 lowerLeft, Vec2 upperRight);
    void StopTextInput();
    const std::optional<TextArea>& TextInputArea() const { return m_TextArea; }

    // For the host. `source` is any number that tells the device's fingers apart.
    void Press(std::int64_t source, Vec2 position);
    void Move(std::int64_t source, Vec2 position);
    void Release(std::int64_t source, Vec2 position);
    void CancelTouches();
    void TurnWheel(float notches);
    void PressKey(Key key, bool shift = false);
    void Type(std::string text);
    void Compose(std::string text);
    void BeginFrame();

private:
    struct Frame {
        Vec2 pointer{};
        float wheel = 0;
        std::vector<Keystroke> keystrokes;
        std::string composition;
    };

    struct FingerEvent {
        std::int64_t source;
        TouchPhase phase;
        Vec2 position;
    };

    void AgeTouches();
    bool Apply(const FingerEvent& event);
    bool Begin(const FingerEvent& event);
    Touch& TouchOf(int fingerId);

    Frame m_Now;
    Frame m_Next;
    std::deque<FingerEvent> m_FingerEvents;
    std::vector<Touch> m_Touches;
    std::map<std::int64_t, int> m_FingerOfSource;
    std::optional<TextArea> m_TextArea;
};

} // namespace engine
