/*
 * Turns a query into active objects, and an object into a screen point where a touch would land on
 * it. FindAll collects the matches, ReachOf looks for what stands in the way of one object, and
 * its query form tries the matches in turn. Nothing is kept between calls, so an answer holds only
 * until the world changes. Words are compared without phrase marks on either side.
 */
#include "tools/rig/Targets.h"

#include "engine/graphics/Screen.h"
#include "engine/text/LineBreaking.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/HitTest.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Utf.h"

#include <charconv>

namespace {

bool IsNamed(Object& object, std::string_view query) {
    if (object.Name() == query) return true;
    const auto text = object.Get<Text>();
    if (text && WithoutPhraseMarks(text->GetText()) == WithoutPhraseMarks(query)) return true;
    // The added slashes make the match cover whole names: "Dialog/close" fits "Menu/Dialog/close"
    // but not "Menu/OldDialog/close". The first test spares most objects the search through their
    // path.
    return query.ends_with("/" + object.Name()) && ("/" + object.Path()).ends_with("/" + std::string(query));
}

/// A label stands for the control that it is on.
Object& Touchable(Object& object) {
    const Ref<Object> handler = FindHandler<IPointerDownHandler>(object);
    return handler ? *handler : object;
}

/// The place that a query such as "list/cell#3" gives after its '#', or 0.
int PlaceIn(std::string_view query) {
    const size_t mark = query.rfind('#');
    if (mark == std::string_view::npos || mark + 1 == query.size()) return 0;
    int place = 0;
    const auto [end, error] = std::from_chars(query.data() + mark + 1, query.data() + query.size(), place);
    // The rest must be a number to its end: "cell#3" gives 3, while "cell#3a" gives 0 and is then
    // looked up as a plain name, '#' included.
    return error == std::errc() && end == query.data() + query.size() ? place : 0;
}

} // namespace

std::vector<Ref<Object>> FindAll(std::string_view query) {
    if (const int place = PlaceIn(query); place > 0) {
        std::vector<Ref<Object>> found = FindAll(query.substr(0, query.rfind('#')));
        // Places count from 1, so "#2" takes the second match; with a single match the answer is
        // empty.
        if (std::cmp_less(found.size(), place)) return {};
        return {found[static_cast<size_t>(place - 1)]};
    }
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
    // The touch aims at the middle of the target itself, even when a control around it takes the
    // touch.
    const Vec2 centre = ScreenRect(target).Center();
    if (!Rect::FromCorners(Vec2(0), Service<Screen>().Size()).Contains(centre)) {
        return {.obstacle = target.Path() + " is off the screen"};
    }
    const Ref<Object> hit = HitTest(centre);
    if (!hit) return {.obstacle = target.Path() + " takes no touches"};
    // Measured against the control, not the label: a touch meant for a button's label may land on
    // another part of the same button and still counts.
    if (!hit->IsUnder(touchable)) return {.obstacle = target.Path() + " is covered by " + hit->Path()};
    return {.point = centre};
}

Reach ReachOf(std::string_view query) {
    // This text stays only when nothing matches; otherwise the obstacle of the last match tried is
    // returned.
    Reach reach{.obstacle = "nothing is called " + std::string(query)};
    for (const Ref<Object>& candidate : FindAll(query)) {
        reach = ReachOf(*candidate);
        if (reach.point) break;
    }
    return reach;
}

bool IsTextShown(std::string_view words) {
    const std::string plainWords = WithoutPhraseMarks(words);
    return std::ranges::any_of(FindComponents<Text>(), [&plainWords](const Ref<Text>& text) {
        return text->IsEnabled() && WithoutPhraseMarks(text->GetText()).find(plainWords) != std::string::npos;
    });
}

std::vector<std::string> ShownLines(std::string_view words) {
    const std::string plainWords = WithoutPhraseMarks(words);
    for (const Ref<Text>& text : FindComponents<Text>()) {
        if (!text->IsEnabled() || WithoutPhraseMarks(text->GetText()).find(plainWords) == std::string::npos) continue;
        std::vector<std::u32string> lines;
        for (const PlacedCharacter& character : text->Layout().characters) {
            if (character.line >= static_cast<int>(lines.size())) lines.resize(character.line + 1);
            // Line breaks and phrase marks are among the placed characters but are no part of the
            // words shown.
            if (character.code != U'\n' && character.code != PhraseMark) lines[character.line] += character.code;
        }
        std::vector<std::string> result;
        for (const std::u32string& line : lines)
            result.push_back(EncodeUtf8(line));
        return result;
    }
    return {};
}
