/*
 * Poses the objects below one root from clips, outright or as a blend. Show samples the tracks at
 * a moment and writes the results; Read records what they drive now, and MoveTowards takes the
 * objects part of the way to such a record. Numbers pass through Get and Set, which deal in a
 * property's full channels, while ReadNumbers and WriteNumbers map a track's own channels onto
 * them. m_Moves carries the offsets of Move tracks from one call to the next.
 */
#include "engine/animation/Poser.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace engine {
namespace {

using Property = Track::Property;

Color* ColorOf(Object& object) {
    if (const auto graphic = object.Get<Graphic>()) return &graphic->color;
    const auto renderer = object.Get<SpriteRenderer>();
    return renderer ? &renderer->color : nullptr;
}

/// A rectangle without a picture of its own fades as a group.
float* AlphaOf(Object& object) {
    // An existing group comes before the object's own colour. The last step adds a group to a bare
    // rectangle, so even reading alpha through Get can change the object.
    if (const auto group = object.Get<CanvasGroup>()) return &group->alpha;
    if (Color* color = ColorOf(object)) return &color->a;
    return object.Get<RectTransform>() ? &object.Add<CanvasGroup>()->alpha : nullptr;
}

AssetPtr<Sprite>* SpriteOf(Object& object) {
    if (const auto image = object.Get<Image>()) return &image->sprite;
    const auto renderer = object.Get<SpriteRenderer>();
    return renderer ? &renderer->sprite : nullptr;
}

/// A rectangle is placed from its anchors.
Vec3 PositionOf(Object& object) {
    const auto rect = object.Get<RectTransform>();
    return rect ? Vec3(rect->Position(), object.LocalPosition().z) : object.LocalPosition();
}

void Shift(Object& object, Vec3 offset) {
    object.SetLocalPosition(object.LocalPosition() + offset);
}

Value FieldValue(const Track& track, float seconds) {
    // A track without channels gives its key's value as it is, one channel gives a bare number,
    // and more give a list.
    if (track.channelCount == 0) return track.KeyAt(seconds).value;
    const Vec4 numbers = track.NumbersAt(seconds);
    if (track.channelCount == 1) return static_cast<double>(numbers[0]);
    Value list;
    for (int channel = 0; channel < track.channelCount; ++channel) {
        list.Append(static_cast<double>(numbers[channel]));
    }
    return list;
}

void WriteField(Object& object, const Track& track, float seconds) {
    const auto component = std::ranges::find_if(object.Components(), [&track](const auto& candidate) {
        const ComponentType* type = ComponentType::Of(*candidate);
        // Comparing the FieldInfo itself, not just the name, passes over a component whose field
        // merely has the same name.
        return type && type->FindField(track.field->name) == track.field;
    });
    if (component == object.Components().end()) return;
    Component& target = **component;
    Binder binder(object, track.field->name);
    track.field->read(target, FieldValue(track, seconds), binder);
    target.OnFieldAnimated(track.field->name);
}

void WriteSprite(Object& object, const AssetPtr<Sprite>& sprite) {
    if (AssetPtr<Sprite>* shown = SpriteOf(object)) *shown = sprite;
}

} // namespace

void Poser::Show(const Clip& clip, float seconds) {
    for (const Track& track : clip.tracks) {
        const Ref<Object> object = TargetOf(track);
        if (!object) continue;
        switch (track.property) {
        case Property::Field: WriteField(*object, track, seconds); break;
        case Property::Sprite: WriteSprite(*object, track.KeyAt(seconds).sprite); break;
        case Property::Active: object->SetActive(track.KeyAt(seconds).value.AsBool()); break;
        default: WriteNumbers(*object, track, track.NumbersAt(seconds));
        }
    }
}

Poser::Pose Poser::Read(const Clip& clip) {
    Pose pose;
    for (const Track& track : clip.tracks) {
        const Ref<Object> object = TargetOf(track);
        if (!object || track.property == Property::Field) continue;
        const AssetPtr<Sprite>* sprite = SpriteOf(*object);
        // The reading points into clip.tracks, so the clip must outlive the pose and its tracks
        // must stay where they are in memory.
        pose.push_back({&track, ReadNumbers(*object, track), sprite ? *sprite : nullptr, object->IsActiveSelf()});
    }
    return pose;
}

void Poser::MoveTowards(const Pose& pose, float share) {
    for (const Reading& reading : pose) {
        const Track& track = *reading.track;
        const Ref<Object> object = TargetOf(track);
        if (!object) continue;
        if (track.channelCount > 0) {
            const Vec4 present = ReadNumbers(*object, track);
            Vec4 gap = reading.numbers - present;
            // Turns the shorter way round: from 350 to 10 the gap is -340, which rounds to -1 turn
            // and becomes 20.
            if (track.property == Property::Rotation) gap -= 360.0f * glm::round(gap / 360.0f);
            // The share counts from the present value, not from where a blend began: two calls
            // with 0.5 cover three quarters of the way.
            WriteNumbers(*object, track, present + gap * share);
        } else if (share >= 1 && track.property == Property::Sprite) {
            WriteSprite(*object, reading.sprite);
        } else if (share >= 1) {
            object->SetActive(reading.isActive);
        }
    }
}

Ref<Object> Poser::TargetOf(const Track& track) const {
    return track.path.empty() ? Ref<Object>(m_Root) : m_Root.FindChild(track.path);
}

Vec4 Poser::Get(Object& object, const Track& track) {
    switch (track.property) {
    case Property::Position: return {PositionOf(object), 0};
    case Property::Move: return {m_Moves.try_emplace(track.path, 0).first->second, 0};
    case Property::Rotation: return {object.LocalEulerAngles(), 0};
    case Property::Scale: return {object.LocalScale(), 0};
    case Property::Color: {
        const Color* color = ColorOf(object);
        return color ? Vec4(color->r, color->g, color->b, color->a) : Vec4(1);
    }
    case Property::Alpha: {
        const float* alpha = AlphaOf(object);
        return Vec4(alpha ? *alpha : 1);
    }
    default: return Vec4(0);
    }
}

void Poser::Set(Object& object, const Track& track, Vec4 channels) {
    const Vec3 vector(channels);
    // Colours and alpha are held within 0 and 1, so 1.1 is stored as 1; the other properties take
    // the unclamped vector.
    const Vec4 shares = glm::clamp(channels, 0.0f, 1.0f);
    switch (track.property) {
    // Only the difference is added, which keeps a rectangle's distance from its anchors: with a
    // position of 10 and a local position of 60, a target of 25 shifts it by 15 to 75.
    case Property::Position: Shift(object, vector - PositionOf(object)); break;
    // Swaps in the new offset and shifts by the change alone: after an offset of 3, one of 5 moves
    // the object by 2.
    case Property::Move: Shift(object, vector - std::exchange(m_Moves.at(track.path), vector)); break;
    case Property::Rotation: object.SetLocalEulerAngles(vector); break;
    case Property::Scale: object.SetLocalScale(vector); break;
    case Property::Color:
        if (Color* color = ColorOf(object)) *color = {shares.r, shares.g, shares.b, shares.a};
        break;
    case Property::Alpha:
        if (float* alpha = AlphaOf(object)) *alpha = shares[0];
        break;
    default: break;
    }
}

Vec4 Poser::ReadNumbers(Object& object, const Track& track) {
    const Vec4 channels = Get(object, track);
    Vec4 numbers(0);
    for (int index = 0; index < track.channelCount; ++index) {
        // With firstChannel 1 and channelCount 2, channels 1 and 2 land in numbers 0 and 1. The
        // sum must stay below 4.
        numbers[index] = channels[track.firstChannel + index];
    }
    return numbers;
}

void Poser::WriteNumbers(Object& object, const Track& track, Vec4 numbers) {
    // Reading first preserves the channels that the track does not drive, so separate tracks can
    // drive x and y. For Move it also creates the m_Moves entry, without which at() in Set would
    // throw.
    Vec4 channels = Get(object, track);
    for (int index = 0; index < track.channelCount; ++index) {
        channels[track.firstChannel + index] = numbers[index];
    }
    Set(object, track, channels);
}

} // namespace engine
