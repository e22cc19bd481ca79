/*
 * Puts an action into words in two ways: Key names it so that actions can be compared, and
 * AsJourney writes the C++ lines that repeat it. Both switch over the kind and use only the fields
 * that this kind fills, so a new kind needs a case in each.
 */
#include "tools/crawl/Action.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

/// A C++ string literal of the text, escaped as JSON escapes it, which C++ reads the same way.
std::string Quoted(const std::string& text) {
    // Text outside ASCII stays readable, and bytes that are not valid UTF-8 are replaced, where
    // the default handler would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Offset(engine::Vec2 by) {
    // Doubled braces stand for literal ones: 12.5 and -8.5 give Vec2{12.5, -8.5}.
    return fmt::format("Vec2{{{}, {}}}", by.x, by.y);
}

} // namespace

std::string Action::Key() const {
    switch (kind) {
    case Kind::Tap: return "tap " + target;
    case Kind::LongPress: return "long press " + target;
    case Kind::Back: return "back";
    case Kind::Type:
        if (shownCode > 0) return fmt::format("type the code shown {} into {}", shownCode, target);
        return fmt::format("type {} into {}", Quoted(text), target);
    case Kind::Finger: return "follow the finger";
    case Kind::TapAnywhere: return "tap the middle";
    case Kind::Walk: return "walk to " + target;
    case Kind::TouchMap: return "touch the map at " + target;
    case Kind::HoldMap: return "hold the map at " + target;
    case Kind::Drag: return fmt::format("drag {} by {}, {}", target, by.x, by.y);
    case Kind::DragCursor: return fmt::format("drag the cursor by {}, {}", by.x, by.y);
    case Kind::DragBoard: return fmt::format("drag the board by {}, {}", by.x, by.y);
    }
    return {};
}

std::string Action::AsJourney() const {
    switch (kind) {
    case Kind::Tap: return fmt::format("Tap({});", Quoted(target));
    case Kind::LongPress: return fmt::format("LongPress({}, 1);", Quoted(target));
    case Kind::Back: return "PressKey(Key::Back);";
    case Kind::Type:
        // Selecting everything first makes the typed text take the place of what the field held.
        return fmt::format("Tap({}); PressKey(Key::SelectAll); Type({}); PressKey(Key::Enter);", Quoted(target),
                           Quoted(text));
    case Kind::TapAnywhere: return "TapAt(ScreenMiddle());";
    case Kind::Finger: return "FollowTheFinger();";
    // The target already has the form of an initialiser: "3, 4" becomes WalkTo(App::Vector2i{3,
    // 4}).
    case Kind::Walk: return fmt::format("WalkTo(App::Vector2i{{{}}});", target);
    case Kind::TouchMap: return fmt::format("TouchMap(App::Vector2i{{{}}});", target);
    case Kind::HoldMap: return fmt::format("TouchMap(App::Vector2i{{{}}}, 1);", target);
    case Kind::Drag: return fmt::format("DragFrom({}, {});", Quoted(target), Offset(by));
    case Kind::DragCursor:
        return fmt::format("Drag(*BoardPlay::CursorOnScreen(), *BoardPlay::CursorOnScreen() + {});", Offset(by));
    case Kind::DragBoard: return fmt::format("Drag(ScreenMiddle(), ScreenMiddle() + {});", Offset(by));
    }
    return {};
}

const std::vector<std::string>& TextsToType() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<std::string> texts = {
        "たびびと",
        "Traveller",
        "🐱🎲🌸",
        "",
        // Thirteen characters, one more than a name takes.
        "あいうえおかきくけこさしす",
    };
    return texts;
}
