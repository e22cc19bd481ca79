/*
 * Drains SDL's event queue into Input. ReadEvents takes one event at a time, and Read sorts them
 * by type for the helpers, which turn positions into pixels from the lower left corner. Two
 * members carry state between events: m_PressedAt delays the release of a short click, and
 * m_IsComposing keeps keys from the game while an input method uses them. Closing and minimising
 * only set flags, on which the host acts after the events are read.
 */
#include "engine/host/Window.h"

#include <SDL.h>

namespace engine {

namespace {

constexpr uint64_t ShortestClickMilliseconds = 130;

/// No finger of a touch screen has this number.
constexpr std::int64_t MouseSource = -1;

std::optional<Key> ShortcutOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_a: return Key::SelectAll;
    case SDLK_c: return Key::Copy;
    case SDLK_x: return Key::Cut;
    case SDLK_v: return Key::Paste;
    default: return std::nullopt;
    }
}

std::optional<Key> KeyOf(const SDL_Keysym& symbol) {
    switch (symbol.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_F12: return Key::Debug;
    // Letters count only with Control held. Typed ones reach the game as text, through
    // SDL_TEXTINPUT.
    default: return symbol.mod & KMOD_CTRL ? ShortcutOf(symbol.sym) : std::nullopt;
    }
}

void ReadKey(const SDL_KeyboardEvent& event, Input& input) {
    const auto key = KeyOf(event.keysym);
    // A held Escape must not close one window after another.
    if (!key || (key == Key::Back && event.repeat)) return;
    input.PressKey(*key, event.keysym.mod & KMOD_SHIFT);
}

} // namespace

void Window::ReadEvents(Input& input) {
    SDL_Event event;
    // SDL_PeepEvents does not gather events itself, so the queue must be filled first.
    SDL_PumpEvents();
    // Stopping at an early release also holds back the events behind it, which keeps their order.
    while (!IsNextEventEarly() && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        // The time of reading counts, not that of the click, because the game sees the press only
        // from now on.
        if (event.type == SDL_MOUSEBUTTONDOWN) m_PressedAt = SDL_GetTicks64();
        Read(event, input);
    }
}

// A click can be far shorter than a finger's tap, which controls would take for a brush. Its release waits its turn.
bool Window::IsNextEventEarly() const {
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1) return false;
    // A press read at 1000 ms keeps its release in the queue until 1130 ms.
    return next.type == SDL_MOUSEBUTTONUP && SDL_GetTicks64() - m_PressedAt < ShortestClickMilliseconds;
}

void Window::Read(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_QUIT: m_IsClosed = true; break;
    case SDL_WINDOWEVENT: ReadWindowEvent(event.window.event, input); break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: ReadMouse(event, input); break;
    case SDL_MOUSEWHEEL: input.TurnWheel(event.wheel.preciseY); break;
    case SDL_FINGERMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: ReadFinger(event, input); break;
    case SDL_KEYDOWN:
        // While a text is being composed, the keys belong to the input method.
        if (!m_IsComposing) ReadKey(event.key, input);
        break;
    case SDL_TEXTINPUT:
        // Committed text ends the composition, so the keys belong to the game again.
        m_IsComposing = false;
        input.Type(event.text.text);
        break;
    case SDL_TEXTEDITING: ReadComposition(event.edit.text, input); break;
    case SDL_TEXTEDITING_EXT:
        ReadComposition(event.editExt.text, input);
        // Unlike the buffer inside SDL_TEXTEDITING, this text belongs to whoever takes the event.
        // ReadComposition has its own copy by now.
        SDL_free(event.editExt.text);
        break;
    default: break;
    }
}

void Window::ReadWindowEvent(int kind, Input& input) {
    // The release may go to another window and never arrive here, so the touches end now.
    if (kind == SDL_WINDOWEVENT_FOCUS_LOST) input.CancelTouches();
    // Asking for the present state, whatever the kind of event, also clears the flag when the
    // window is restored.
    m_IsMinimized = SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MINIMIZED;
}

void Window::ReadMouse(const SDL_Event& event, Input& input) const {
    const bool isMotion = event.type == SDL_MOUSEMOTION;
    // Motion passes even with no button down: Input then begins no touch, but its pointer follows
    // the mouse.
    if (!isMotion && event.button.button != SDL_BUTTON_LEFT) return;

    const Vec2 point = isMotion ? Vec2(event.motion.x, event.motion.y) : Vec2(event.button.x, event.button.y);
    // With 2 pixels per point and 1440 pixels of height, the point (100, 50) becomes (200, 1340).
    const Vec2 position(point.x * PixelsPerPoint(), PixelSize().y - point.y * PixelsPerPoint());
    if (isMotion) input.Move(MouseSource, position);
    if (event.type == SDL_MOUSEBUTTONDOWN) input.Press(MouseSource, position);
    if (event.type == SDL_MOUSEBUTTONUP) input.Release(MouseSource, position);
}

void Window::ReadFinger(const SDL_Event& event, Input& input) const {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad's fingers already move the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    // SDL gives fingers as shares of the window, from the top: (0.25, 0.1) in 800 by 600 pixels
    // becomes (200, 540).
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * PixelSize();
    if (event.type == SDL_FINGERMOTION) input.Move(finger.fingerId, position);
    if (event.type == SDL_FINGERDOWN) input.Press(finger.fingerId, position);
    if (event.type == SDL_FINGERUP) input.Release(finger.fingerId, position);
}

void Window::ReadComposition(std::string text, Input& input) {
    // An empty text means that the composition is over or was given up.
    m_IsComposing = !text.empty();
    input.Compose(std::move(text));
}

} // namespace engine
