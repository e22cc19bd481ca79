/*
 * Opens the desktop window with its OpenGL ES 3 context, and keeps window and game in step. The
 * constructor sets the hints, starts SDL's video, and creates the window and then the context; a
 * failure on the way goes through Fail, which closes what is open and throws. Synchronize copies
 * the window's measures into Screen, then applies the game's wishes for vertical sync, the screen
 * saver and text input. SDL counts in points from the top and the game in pixels from the bottom,
 * so positions are scaled and flipped between them.
 */
#include "engine/host/Window.h"

#include "engine/graphics/Screen.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

constexpr int SmallestWidth = 480;
constexpr int SmallestHeight = 270;
/// The share of the desktop that a new window may take.
constexpr float LargestDesktopShare = 0.95f;
/// The mouse stands in for a finger, so a point counts as large as it is on a phone.
constexpr float PointsPerInch = 160;

void SetHints() {
    // Left to itself, SDL answers a missing display with a window that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Otherwise SDL would also report a finger as a mouse, and Input would get each touch twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window the focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Long compositions then come whole as SDL_TEXTEDITING_EXT, not in the short fixed buffer of
    // SDL_TEXTEDITING.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

void AskForOpenGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Nothing that is drawn tests depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

glm::ivec2 FitOnDesktop(Vec2 size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    // Below 1, the window is too large in at least one direction, and both shrink alike. For 1600
    // by 900 on a desktop of 1280 by 800, room is 0.8, and the window becomes 1216 by 684.
    const float room = std::min(desktop.w / size.x, desktop.h / size.y);
    return room >= 1 ? size : size * room * LargestDesktopShare;
}

} // namespace

Window::Window(const std::string& title, Vec2 size, bool fullScreen) {
    SetHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(fmt::format("there is no display: {}", SDL_GetError()));

    // SDL heeds these attributes only for windows and contexts created afterwards.
    AskForOpenGlEs3();
    const glm::ivec2 fitted = FitOnDesktop(size);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_Window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fitted.x, fitted.y, flags);
    if (m_Window) m_Context = SDL_GL_CreateContext(m_Window);
    // Without a window there is no context either, so one check covers both. The error text is
    // read before Fail closes anything.
    if (!m_Context) Fail(fmt::format("cannot open a window with OpenGL ES 3: {}", SDL_GetError()));

    SDL_SetWindowMinimumSize(m_Window, SmallestWidth, SmallestHeight);
    // SDL may switch text input on together with the video; here it stays off until the game names
    // a text area.
    SDL_StopTextInput();
}

Window::~Window() {
    Close();
}

// The destructor does not run for a constructor that throws, so this must clean up itself.
void Window::Fail(std::string_view what) {
    Close();
    throw std::runtime_error(std::string(what));
}

void Window::Close() {
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_Window) SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::WaitForEvent() {
    // A signal to quit does not wake the wait, so it must end by itself.
    constexpr int LongestWaitMilliseconds = 250;
    SDL_WaitEventTimeout(nullptr, LongestWaitMilliseconds);
}

void Window::Synchronize(Screen& screen, const Input& input) {
    const glm::ivec2 size = PixelSize();
    screen.width = size.x;
    screen.height = size.y;
    screen.density = PointsPerInch * PixelsPerPoint();

    const int swapInterval = screen.verticalSync ? 1 : 0;
    if (SDL_GL_GetSwapInterval() != swapInterval) SDL_GL_SetSwapInterval(swapInterval);
    if (screen.staysAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
    FollowTextInput(input.TextInputArea());
}

void Window::FollowTextInput(const std::optional<Input::TextArea>& area) {
    if (area == m_TextArea) return;
    m_TextArea = area;
    if (!area) {
        SDL_StopTextInput();
        // A composition cut off here would otherwise leave the flag set, and ReadEvents would go
        // on keeping keys from the game.
        m_IsComposing = false;
        return;
    }

    // SDL wants the upper left corner. With 1440 pixels of height, 2 pixels per point and an upper
    // edge at 200, y is (1440 - 200) / 2 = 620.
    const glm::ivec2 corner = Vec2(area->lowerLeft.x, PixelSize().y - area->upperRight.y) / PixelsPerPoint();
    const glm::ivec2 size = (area->upperRight - area->lowerLeft) / PixelsPerPoint();
    const SDL_Rect rectangle{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&rectangle);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void Window::Present() {
    SDL_GL_SwapWindow(m_Window);
}

Vec2 Window::PixelSize() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    // At least one pixel each way, so that the screen's texture is never made with a side of zero.
    return glm::max(size, 1);
}

float Window::PixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(m_Window, &width, nullptr);
    return PixelSize().x / static_cast<float>(std::max(width, 1));
}

} // namespace engine
