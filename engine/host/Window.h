#pragma once

#include "engine/input/Input.h"

#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

struct Screen;

/// The desktop window and its OpenGL ES context. It turns the desktop's events into Input.
class Window {
public:
    /// `size` is in the desktop's points. Throws std::runtime_error when there is no display or no OpenGL ES 3.
    Window(const std::string& title, Vec2 size, bool fullScreen);
    Window(const Window&) = delete;
    ~Window();

    void ReadEvents(Input& input);
    /// Sleeps until the desktop has something to say.
    void WaitForEvent();
    /// Fills in the screen's measures, and does what the game asks through the screen and the input.
    void Synchronize(Screen& screen, const Input& input);
    void Present();

    /// The size of what is drawn, in pixels, which is larger than the size in points on a dense display.
    Vec2 PixelSize() const;
    bool IsClosed() const { return m_IsClosed; }
    bool IsMinimized() const { return m_IsMinimized; }

private:
    [[noreturn]] void Fail(std::string_view what);
    void Close();
    bool IsNextEventEarly() const;
    void Read(const SDL_Event& event, Input& input);
    void ReadWindowEvent(int kind, Input& input);
    void ReadMouse(const SDL_Event& event, Input& input) const;
    void ReadFinger(const SDL_Event& event, Input& input) const;
    void ReadComposition(std::string text, Input& input);
    void FollowTextInput(const std::optional<Input::TextArea>& area);
    float PixelsPerPoint() const;

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    std::optional<Input::TextArea> m_TextArea;
    uint64_t m_PressedAt = 0;
    bool m_IsComposing = false;
    bool m_IsClosed = false;
    bool m_IsMinimized = false;
};

} // namespace engine
