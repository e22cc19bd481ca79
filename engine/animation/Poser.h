#pragma once

#include "engine/animation/ClipSet.h"
#include "engine/scene/Object.h"

#include <map>

namespace engine {

/// Writes clips onto the objects below one animator. A track whose object or component is not there does nothing.
class Poser {
public:
    /// What a track's property held at some moment.
    struct Reading {
        const Track* track = nullptr;
        Vec4 numbers{0};
        AssetPtr<Sprite> sprite;
        bool isActive = false;
    };
    using Pose = std::vector<Reading>;

    explicit Poser(Object& root) : m_Root(root) {}

    /// Shows `clip` as it is after `seconds`.
    void Show(const Clip& clip, float seconds);
    /// The present values of what `clip` drives. Component fields cannot be read, and are left out.
    Pose Read(const Clip& clip);
    /// Takes the objects `share` of the way to `pose`. What cannot be blended changes only for the whole way.
    void MoveTowards(const Pose& pose, float share);

private:
    Ref<Object> TargetOf(const Track& track) const;
    Vec4 Get(Object& object, const Track& track);
    void Set(Object& object, const Track& track, Vec4 channels);
    /// These two deal in the track's own channels, counted from 0.
    Vec4 ReadNumbers(Object& object, const Track& track);
    void WriteNumbers(Object& object, const Track& track, Vec4 numbers);

    Object& m_Root;
    /// How far the Move tracks have shifted each object, by its path.
    std::map<std::string, Vec3> m_Moves;
};

} // namespace engine
