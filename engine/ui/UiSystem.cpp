/*
 * Starts the event system and, in the layout phase, fits the canvases to their views before it
 * runs the layouts, which thus find the outermost rectangles at their current size.
 */
#include "engine/ui/UiSystem.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/LayoutDriver.h"

namespace engine {

UiSystem& UiSystem::Get() {
    return Local<UiSystem>();
}

UiSystem::UiSystem() {
    EventSystem::Get();
    World::Current().AddToPhase(Phase::Layout, [this] {
        for (Canvas* canvas : canvases) {
            canvas->FitToView();
        }
        LayoutDriver::RunAll(layouts);
    });
}

} // namespace engine
