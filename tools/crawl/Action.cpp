#include "tools/crawl/Action.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

/// A C++ string literal of the text, escaped as JSON escapes it, which C++ reads the same way.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

std::string Action::Key() const {
    switch (kind) {
    case Kind::Tap: return "tap " + target;
    case Kind::LongPress: return "long press " + target;
    case Kind::Back: return "back";
    case Kind::Type: return fmt::format("type {} into {}", Quoted(text), target);
    case Kind::Finger: return "tap the finger";
    case Kind::TapAnywhere: return "tap the middle";
    case Kind::Walk: return "walk to " + target;
    case Kind::TouchMap: return "touch the map at " + target;
    case Kind::HoldMap: return "hold the map at " + target;
    }
    return {};
}

std::string Action::AsJourney() const {
    switch (kind) {
    case Kind::Tap: return fmt::format("Tap({});", Quoted(target));
    case Kind::LongPress: return fmt::format("LongPress({}, 1);", Quoted(target));
    case Kind::Back: return "PressKey(Key::Back);";
    case Kind::Type: return fmt::format("Tap({}); Type({}); PressKey(Key::Enter);", Quoted(target), Quoted(text));
    case Kind::TapAnywhere: return "TapAt(ScreenMiddle());";
    case Kind::Finger: return "TapAt(LocalToScreen(*FindAll(\"TutorialFinger\").front()), 0.15f);";
    case Kind::Walk: return fmt::format("WalkTo(App::Vector2i{{{}}});", target);
    case Kind::TouchMap: return fmt::format("TouchMap(App::Vector2i{{{}}});", target);
    case Kind::HoldMap: return fmt::format("TouchMap(App::Vector2i{{{}}}, 1);", target);
    }
    return {};
}

const std::vector<std::string>& TextsToType() {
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
