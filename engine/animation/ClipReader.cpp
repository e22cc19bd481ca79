/*
 * Turns the written form of one state into a Clip and throws at the first mistake. The target of a
 * track is resolved before its keys, since the property decides which values fit and how a plain
 * list is spread over time. The clip's length is settled last, from the written length and the
 * latest key or cue. On the way out, an error gains the name of its track and then of its state.
 * The small checks at the end also serve the code that reads layers.
 */
#include "engine/animation/ClipReader.h"

#include "engine/core/EnumNames.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/ComponentType.h"
#include "engine/util/Strings.h"

#include <array>

namespace engine::ClipReader {
namespace {

using Property = Track::Property;

/// The length of a state that only sets a pose.
constexpr float ShortestLength = 0.001f;

// Maps a written name to a property and the channels it sets. Thus "rotation" is the last of the
// three channels of "angles". Sprites and flags have no channels, as their keys are not blended
// numbers.
struct NamedProperty {
    std::string_view name;
    Property property;
    int firstChannel = 0;
    int channelCount = 0;
};

constexpr std::array Properties{
    NamedProperty{"position", Property::Position, 0, 2}, NamedProperty{"x", Property::Position, 0, 1},
    NamedProperty{"y", Property::Position, 1, 1},        NamedProperty{"z", Property::Position, 2, 1},
    NamedProperty{"move", Property::Move, 0, 2},         NamedProperty{"moveX", Property::Move, 0, 1},
    NamedProperty{"moveY", Property::Move, 1, 1},        NamedProperty{"rotation", Property::Rotation, 2, 1},
    NamedProperty{"angles", Property::Rotation, 0, 3},   NamedProperty{"scale", Property::Scale, 0, 2},
    NamedProperty{"scaleX", Property::Scale, 0, 1},      NamedProperty{"scaleY", Property::Scale, 1, 1},
    NamedProperty{"color", Property::Color, 0, 4},       NamedProperty{"alpha", Property::Alpha, 0, 1},
    NamedProperty{"sprite", Property::Sprite},           NamedProperty{"active", Property::Active},
};

float ReadTime(std::string_view text) {
    const std::optional<float> time = ParseFloat(text);
    Require(time && *time >= 0, "'" + std::string(text) + "' is no time");
    return *time;
}

Ease ReadEase(const std::string& name) {
    const std::optional<Ease> ease = ParseEnum<Ease>(name);
    Require(ease.has_value(), "unknown ease '" + name + "'");
    return *ease;
}

/// Takes "Child/Grandchild/property" or "Child/Component.field".
Track ReadTarget(const std::string& target) {
    Track track;
    const size_t slash = target.rfind('/');
    if (slash != std::string::npos) track.path = target.substr(0, slash);
    // Without a slash, `slash + 1` wraps round to 0 and the whole target is the name. "Arm/Hand/x"
    // gives the path "Arm/Hand" and the name "x".
    const std::string name = target.substr(slash + 1);

    // Only the part after the last slash is searched, so a dot in a child's name does no harm. The
    // channel count of a field is left to AddKey, which learns it from the values.
    if (const size_t dot = name.find('.'); dot != std::string::npos) {
        track.property = Property::Field;
        track.component = ComponentType::Find(name.substr(0, dot));
        track.field = track.component ? track.component->FindField(name.substr(dot + 1)) : nullptr;
        Require(track.field != nullptr, "unknown component or field");
        return track;
    }
    const auto named = std::ranges::find(Properties, name, &NamedProperty::name);
    Require(named != Properties.end(), "unknown property");
    track.property = named->property;
    track.firstChannel = named->firstChannel;
    track.channelCount = named->channelCount;
    return track;
}

/// Gives how many numbers were written. One number stands for every channel.
int ReadNumbers(const Value& value, Vec4& numbers) {
    if (const std::optional<Color> color = Color::Parse(value.AsString())) {
        numbers = {color->r, color->g, color->b, color->a};
        return Vec4::length();
    }
    if (value.IsNumber()) {
        numbers = Vec4(value.AsFloat());
        return 1;
    }
    const int count = static_cast<int>(value.Items().size());
    // 0 means that the value is not made of numbers, or of too many. That is an error only for the
    // properties AddKey checks for it.
    if (count > Vec4::length() || !std::ranges::all_of(value.Items(), &Value::IsNumber)) return 0;
    // Channels that are not written stay 1, so a colour given as three numbers is opaque.
    numbers = Vec4(1);
    for (int channel = 0; channel < count; ++channel) {
        numbers[channel] = value.Items()[channel].AsFloat();
    }
    return count;
}

void AddKey(Track& track, float time, Ease ease, const Value& value, AssetSource& assets) {
    // Equal times are allowed. LastMoment relies on this order when it takes the last key as the
    // latest.
    Require(track.keys.empty() || time >= track.keys.back().time, "the keys are out of order");
    Track::Key key{.time = time, .ease = ease, .value = value};
    const int count = ReadNumbers(value, key.numbers);
    if (track.property == Property::Sprite) {
        key.sprite = assets.Find<Sprite>(value.AsString());
        Require(key.sprite != nullptr, "unknown sprite " + value.Dump());
    } else if (track.property == Property::Active) {
        Require(value.IsBool(), "expected true or false, not " + value.Dump());
    } else if (track.property == Property::Field) {
        // The key with the most numbers sets the channel count of the whole track.
        track.channelCount = std::max(track.channelCount, count);
    } else {
        // A single number fits "position" and fills both channels, while two numbers for "x" are
        // refused.
        Require(count > 0 && count <= track.channelCount, value.Dump() + " does not fit the property");
    }
    track.keys.push_back(std::move(key));
}

void ReadTimedKeys(Track& track, const Value& keys, Ease usualEase, AssetSource& assets) {
    for (const auto& [moment, value] : keys.Entries()) {
        // The key "0.5 In" means half a second with the ease In. Without a second word the state's
        // own ease applies.
        const std::vector<std::string> words = Split(moment, " ");
        AddKey(track, ReadTime(words[0]), words.size() > 1 ? ReadEase(words[1]) : usualEase, value, assets);
    }
}

/// Blended values run from the start to the end. Sprites and flags each get an equal share of the time.
void SpreadKeys(Track& track, const Value::Array& values, float length, Ease ease, AssetSource& assets) {
    // Without a length all the keys would fall on time 0. A single value needs none.
    Require(values.size() <= 1 || length > 0, "a list of values needs the state's length");
    const bool isStepped = track.property == Property::Sprite || track.property == Property::Active;
    // Three positions over 1 second have 2 spans and land on 0, 0.5 and 1. Three sprites over 0.9
    // seconds have 3 and land on 0, 0.3 and 0.6, so the last one is also seen for its share. A
    // single value counts as one span, which avoids a division by 0.
    const size_t spans = isStepped || values.size() == 1 ? values.size() : values.size() - 1;
    for (size_t index = 0; index < values.size(); ++index) {
        AddKey(track, length * (static_cast<float>(index) / static_cast<float>(spans)), ease, values[index], assets);
    }
}

Track ReadTrack(const std::string& target, const Value& keys, const Value& state, AssetSource& assets) try {
    Track track = ReadTarget(target);
    const Ease ease = ReadEase(state["ease"].AsString("Linear"));
    if (keys.IsObject()) {
        ReadTimedKeys(track, keys, ease, assets);
    } else {
        SpreadKeys(track, OneOrMany(keys), state["length"].AsFloat(), ease, assets);
    }
    // LastMoment reads the last key of each track without a test, so no track may be empty.
    Require(!track.keys.empty(), "there are no keys");
    return track;
} catch (const std::runtime_error& error) {
    throw std::runtime_error("track '" + target + "': " + error.what());
}

/// Takes "Handler" or "Handler(argument)".
Clip::Cue ReadCue(float time, const std::string& call) {
    const size_t open = call.find('(');
    Clip::Cue cue{time, call.substr(0, open)};
    if (open != std::string::npos && call.ends_with(')')) {
        // "Play(3)" has 7 characters with the bracket at 4, so 1 character is taken from position
        // 5. What parses as a value keeps its type, here a number; other text becomes a string.
        const std::string argument = call.substr(open + 1, call.size() - open - 2);
        cue.argument = Value::Parse(argument).value_or(Value(argument));
    }
    const auto hasHandler = [&cue](const ComponentType* type) { return type->FindHandler(cue.handler) != nullptr; };
    // It is enough that some component type knows the handler. Whether the animated object has
    // such a component is not checked here.
    Require(std::ranges::any_of(ComponentType::All(), hasHandler), "unknown handler '" + call + "'");
    return cue;
}

// Takes the last key and the last cue as the latest, so it may run only after their order has been
// checked. Starting from ShortestLength keeps every clip longer than 0, which matters because
// playing divides by the length.
float LastMoment(const Clip& clip) {
    float last = ShortestLength;
    for (const Track& track : clip.tracks) {
        last = std::max(last, track.keys.back().time);
    }
    return clip.events.empty() ? last : std::max(last, clip.events.back().time);
}

} // namespace

Clip ReadClip(std::string name, const Value& written, AssetSource& assets) try {
    // The keys `on`, `while`, `next` and `blend` are let through but not read here; they become
    // transitions once all the states of the layer exist.
    AllowOnly(written, {"length", "loop", "ease", "tracks", "events", "on", "while", "next", "blend"});
    // The name is copied and not moved, because the catch block below still needs it.
    Clip clip{.name = name, .loop = written["loop"].AsBool()};
    for (const auto& [target, keys] : written["tracks"].Entries()) {
        clip.tracks.push_back(ReadTrack(target, keys, written, assets));
    }
    for (const auto& [moment, calls] : written["events"].Entries()) {
        for (const Value& call : OneOrMany(calls)) {
            clip.events.push_back(ReadCue(ReadTime(moment), call.AsString()));
        }
    }
    Require(std::ranges::is_sorted(clip.events, {}, &Clip::Cue::time), "the events are out of order");
    // The written length can only lengthen the clip: 1 with a last key at 1.5 gives 1.5.
    // SpreadKeys has used the written length before this.
    clip.length = std::max(written["length"].AsFloat(), LastMoment(clip));
    return clip;
} catch (const std::runtime_error& error) {
    throw std::runtime_error("state '" + name + "': " + error.what());
}

void Require(bool holds, const std::string& problem) {
    if (!holds) throw std::runtime_error(problem);
}

void AllowOnly(const Value& map, std::initializer_list<std::string_view> keys) {
    // Null passes as an empty map, so a state may be written with nothing in it.
    Require(map.IsNull() || map.IsObject(), "expected keys and values, not " + map.Dump());
    for (const auto& [key, value] : map.Entries()) {
        Require(std::ranges::find(keys, key) != keys.end(), "unknown key '" + key + "'");
    }
}

Value::Array OneOrMany(const Value& value) {
    return value.IsArray() || value.IsNull() ? value.Items() : Value::Array(1, value);
}

} // namespace engine::ClipReader
