/*
 * Settles the sizes and places of nested rectangles by running layout components in order of their
 * depth in the tree. Drivers list themselves with the UiSystem while they are enabled. LayOutNow
 * gathers the enabled ones of a single subtree instead and runs them at once.
 */
#include "engine/ui/layout/LayoutDriver.h"

#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/layout/LayoutSize.h"

DESCRIBE(engine::SizeFitter, engine::Component) {
    FIELD(width);
    FIELD(height);
}

namespace engine {
namespace {

int DepthOf(const Object* object) {
    return object ? DepthOf(object->ParentPointer()) + 1 : 0;
}

} // namespace

void LayoutDriver::RunAll(const std::vector<LayoutDriver*>& drivers) {
    std::multimap<int, LayoutDriver*> byDepth;
    for (LayoutDriver* driver : drivers) {
        byDepth.emplace(DepthOf(&driver->GetObject()), driver);
    }
    // Wrapped text gets its height from its width, hence the order of the axes.
    for (const int axis : {0, 1}) {
        // Children come first, so that a parent that fits its content reads their new sizes.
        for (auto entry = byDepth.rbegin(); entry != byDepth.rend(); ++entry) {
            entry->second->Fit(axis);
        }
        // Parents come first, so that a nested group divides the room it was just given.
        for (const auto& [depth, driver] : byDepth) {
            driver->Arrange(axis);
        }
    }
}

void LayoutDriver::OnEnabled() {
    UiSystem::Get().layouts.push_back(this);
}

void LayoutDriver::OnDisabled() {
    std::erase(UiSystem::Get().layouts, this);
}

void LayOutNow(Object& root) {
    std::vector<LayoutDriver*> drivers;
    for (const auto& driver : root.GetAllInChildren<LayoutDriver>()) {
        if (driver->IsEnabled()) drivers.push_back(driver.Get());
    }
    LayoutDriver::RunAll(drivers);
}

void SizeFitter::Fit(int axis) {
    if (axis == 0 ? width : height)
        RectTransform::Of(GetObject()).SetExtent(axis, PreferredLengthOf(GetObject(), axis));
}

} // namespace engine
