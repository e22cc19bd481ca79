#pragma once

#include <vector>

namespace engine {

class Canvas;
class LayoutDriver;

/// Knows the running canvases and layouts, and brings them up to date before each frame is drawn.
struct UiSystem {
    static UiSystem& Get();

    UiSystem();

    std::vector<Canvas*> canvases;
    std::vector<LayoutDriver*> layouts;
};

} // namespace engine
