#include "tools/rig/Targets.h"

#include "engine/graphics/Screen.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/HitTest.h"
#include "engine/ui/graphics/Text.h"

namespace {

bool IsNamed(Object& object, std::string_view query) {
    if (object.Name() == query) return true;
    if (const auto text = object.Get<Text>(); text && text->GetText() == query) return true;
    return query.ends_with("/" + object.Name()) && ("/" + object.Path()).ends_with("/" + std::string(query));
}

/// A label stands for the control that it is on.
Object& Touchable(Object& object) {
    const Ref<Object> handler = FindHandler<IPointerDownHandler>(object);
    return handler ? *handler : object;
}

} // namespace

std::vector<Ref<Object>> FindAll(std::string_view query) {
    std::vector<Ref<Object>> found;
    World::Current().ForEachObject(Search::ActiveOnly, [&](Object& object) {
        if (IsNamed(object, query)) found.emplace_back(object);
    });
    return found;
}

Reach ReachOf(Object& target) {
    if (!target.IsActive()) return {.obstacle = target.Path() + " is hidden"};
    const Object& touchable = Touchable(target);
    if (const auto control = touchable.Get<Control>(); control && !control->IsInteractable()) {
        return {.obstacle = touchable.Path() + " is disabled"};
    }
    const Vec2 centre = ScreenRect(target).Center();
    if (!Rect::FromCorners(Vec2(0), Service<Screen>().Size()).Contains(centre)) {
        return {.obstacle = target.Path() + " is off the screen"};
    }
    const Ref<Object> hit = HitTest(centre);
    if (!hit) return {.obstacle = target.Path() + " takes no touches"};
    if (!hit->IsUnder(touchable)) return {.obstacle = target.Path() + " is covered by " + hit->Path()};
    return {.point = centre};
}

Reach ReachOf(std::string_view query) {
    Reach reach{.obstacle = "nothing is called " + std::string(query)};
    for (const Ref<Object>& candidate : FindAll(query)) {
        reach = ReachOf(*candidate);
        if (reach.point) break;
    }
    return reach;
}

bool IsTextShown(std::string_view words) {
    return std::ranges::any_of(FindComponents<Text>(), [words](const Ref<Text>& text) {
        return text->IsEnabled() && text->GetText().find(words) != std::string::npos;
    });
}
