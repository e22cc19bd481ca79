#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"

namespace engine {

class ComponentType;
class Sprite;
struct FieldInfo;

/// The course of one property of one object through a clip.
struct Track {
    /// Move is an offset from wherever else the object is put. Alpha is that of a canvas group or of a picture.
    enum class Property { Position, Move, Rotation, Scale, Color, Alpha, Sprite, Active, Field };

    struct Key {
        float time = 0;
        /// How the value gets here from the key before.
        Ease ease = Ease::Linear;
        Vec4 numbers{0};
        /// For what cannot be blended: a flag, a text, a sprite.
        Value value;
        AssetPtr<Sprite> sprite;
    };

    /// The last key at or before `time`, or else the first.
    const Key& KeyAt(float time) const;
    Vec4 NumbersAt(float time) const;

    /// The child names down from the animator's object; empty for that object itself.
    std::string path;
    Property property = Property::Position;
    const ComponentType* component = nullptr;
    const FieldInfo* field = nullptr;
    /// The channels of the property that the keys' numbers stand for. There are none when it cannot be blended.
    int firstChannel = 0;
    int channelCount = 0;
    /// In order of time, and never empty.
    std::vector<Key> keys;
};

} // namespace engine
