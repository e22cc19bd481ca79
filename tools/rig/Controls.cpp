#include "tools/rig/Controls.h"

#include "engine/graphics/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/HitTest.h"
#include "engine/ui/graphics/Text.h"
#include "ui/widgets/MultiButton.h"
#include "ui/widgets/touch/MenuCustomEvents.h"

#include <fmt/format.h>
#include <map>

namespace {

/// Of the controls in reach that share a path, as the cells of a list do, so many are told apart.
constexpr int MostAlike = 6;

bool HandlesTaps(Object& object) {
    if (!object.Get<RectTransform>()) return false;
    const Ref<Object> self(object);
    return FindHandler<IPointerClickHandler>(self) == self || FindHandler<IPointerDownHandler>(self) == self;
}

/// Where a tap on the middle of the object reaches it, as the player's tap would.
std::optional<Vec2> TapPoint(Object& object) {
    if (const auto control = object.Get<Control>(); control && !control->IsInteractable()) return std::nullopt;
    const Vec2 centre = ScreenRect(object).Center();
    if (!Rect::FromCorners(Vec2(0), Service<Screen>().Size()).Contains(centre)) return std::nullopt;
    const Ref<Object> hit = HitTest(centre);
    if (!hit || TapHandlerOf(hit) != &object) return std::nullopt;
    return centre;
}

/// A list's touch input hears a long press for its cells, and a button may hear one of its own, as an outfit's cell
/// does for its detail.
bool HearsLongPress(Object& object) {
    const Ref<Object> self(object);
    if (FindHandler<ILongPressHandler>(self)) return true;
    const auto button = object.Get<MultiButton>();
    return button && button->UseLongPressEvent && !button->onLongPress.IsEmpty();
}

bool HandlesDrags(Object& object) {
    if (!object.Get<RectTransform>()) return false;
    const Ref<Object> self(object);
    return FindHandler<IDragHandler>(self) == self;
}

/// Where a drag from the middle of the object reaches it, as the player's finger would.
std::optional<Vec2> DragPoint(Object& object) {
    if (const auto control = object.Get<Control>(); control && !control->IsInteractable()) return std::nullopt;
    const Vec2 centre = ScreenRect(object).Center();
    if (!Rect::FromCorners(Vec2(0), Service<Screen>().Size()).Contains(centre)) return std::nullopt;
    const Ref<Object> hit = HitTest(centre);
    if (!hit || FindHandler<IDragHandler>(hit) != &object) return std::nullopt;
    return centre;
}

/// A third of the way across the object, along the way that it moves.
Vec2 DragAlong(Object& object) {
    constexpr float Share = 1.0f / 3;
    const Rect rect = ScreenRect(object);
    const auto list = object.Get<ScrollView>();
    const auto bar = object.Get<Scrollbar>();
    if ((list && list->vertical) || (bar && bar->vertical)) return {0, std::round(rect.height * Share)};
    return {-std::round(rect.width * Share), 0};
}

std::string LabelOf(const Object& object) {
    const Ref<Text> text = object.GetInChildren<Text>();
    return text ? text->GetText() : std::string();
}

} // namespace

Ref<Object> TapHandlerOf(const Ref<Object>& hit) {
    const Ref<Object> clicked = FindHandler<IPointerClickHandler>(hit);
    const Ref<Object> pressed = FindHandler<IPointerDownHandler>(hit);
    if (!clicked) return pressed;
    if (!pressed) return clicked;
    return pressed->IsUnder(*clicked) ? pressed : clicked;
}

std::vector<TappableControl> ControlsInReach() {
    std::map<std::string, TappableControl> byPath;
    // The place of each among all that share its path, as a query counts them, and how many of those are listed.
    std::map<std::string, int> alike;
    std::map<std::string, int> listed;
    World::Current().ForEachObject(Search::ActiveOnly, [&](Object& object) {
        if (!HandlesTaps(object)) return;
        const std::string shared = object.Path();
        const int place = ++alike[shared];
        if (listed[shared] == MostAlike) return;
        const auto point = TapPoint(object);
        if (!point) return;
        ++listed[shared];
        const std::string path = place == 1 ? shared : fmt::format("{}#{}", shared, place);
        const Ref<TextField> field = object.Get<TextField>();
        byPath[path] = {.path = path,
                        .point = *point,
                        .label = LabelOf(object),
                        .isLongPressable = HearsLongPress(object),
                        .isTextField = field != nullptr,
                        .text = field ? field->GetText() : std::string()};
    });
    std::vector<TappableControl> controls;
    for (auto& [path, control] : byPath) {
        controls.push_back(std::move(control));
    }
    return controls;
}

std::vector<DraggableControl> DraggablesInReach() {
    std::map<std::string, DraggableControl> byPath;
    World::Current().ForEachObject(Search::ActiveOnly, [&byPath](Object& object) {
        if (!HandlesDrags(object)) return;
        const std::string path = object.Path();
        if (byPath.contains(path)) return;
        const auto point = DragPoint(object);
        if (point) byPath[path] = {.path = path, .point = *point, .along = DragAlong(object)};
    });
    std::vector<DraggableControl> controls;
    for (auto& [path, control] : byPath) {
        controls.push_back(std::move(control));
    }
    return controls;
}
