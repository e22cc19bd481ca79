#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Random.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Mesh.h"

namespace engine {

class Sprite;

/// Where particles are born, within the emitter's `extent`. From a Circle or a Ring they fly outwards.
enum class EmitterShape { Box, Circle, Ring };

/// Emits small sprites that fly, turn and fade. Lengths are in the object's own units: world units on the board,
/// canvas units under a canvas. Angles are degrees, anticlockwise from the right. A Vec2 that is called a range holds
/// the least and the greatest value, and each particle draws its own.
class ParticleSystem : public Drawable {
public:
    /// Starts emitting from the beginning, as do the systems below it. Live particles stay.
    void Play();
    /// Ends the emission here and below. Live particles finish.
    void Stop();
    /// Removes the live particles here and below.
    void Clear();
    /// Moves this system on by hand, whatever the game's time does.
    void Simulate(float seconds);

    /// Whether it, or a system below it, is emitting or holds live particles.
    bool IsAlive() const;
    /// True before Play, after Stop, and once the last particle of a finished system is gone.
    bool IsStopped() const { return m_State == State::Stopped; }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

    void Draw(DrawList& list) override;
    bool IsInView(const DrawList&) const override { return !m_Particles.empty(); }

    // The emission
    bool playOnEnable = true;
    bool loop = false;
    /// Seconds before the first round, and of each round.
    float delay = 0;
    float duration = 1;
    /// Starts as if one round had already run.
    bool prewarm = false;
    /// The playback speed.
    float speed = 1;
    bool unscaledTime = false;
    /// Particles at the start of each round, and in each second of it.
    int burst = 0;
    float rate = 0;
    int maxParticles = 300;
    EmitterShape shape = EmitterShape::Box;
    /// Half the width and height of the shape.
    Vec2 extent{};

    // The flight
    /// A range, in seconds.
    Vec2 lifetime{1, 1};
    /// A range, in units a second.
    Vec2 launchSpeed{};
    /// The range of directions out of a Box.
    Vec2 direction{0, 360};
    Vec2 gravity{};
    /// How quickly the speed dies away: 1 leaves about a third after a second.
    float drag = 0;
    /// Ranges: the angle at birth, and the degrees turned in a second.
    Vec2 rotation{};
    Vec2 spin{};
    /// Turns the picture's right side the way it flies.
    bool facesForward = false;
    /// Particles stay behind when the object moves.
    bool leavesTrail = false;

    // The look
    /// Without one, particles are plain squares.
    AssetPtr<Sprite> sprite;
    bool additive = false;
    /// The range of widths.
    Vec2 size{1, 1};
    /// Each particle takes one of these. None means white.
    std::vector<Color> colors;
    /// Factors at evenly spaced moments from birth to death.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife{1, 1, 0};

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

private:
    enum class State { Stopped, Emitting, Fading };

    struct Particle {
        Vec2 position{};
        Vec2 velocity{};
        /// Where the object was in the world at its birth.
        Vec3 birthplace{};
        float age = 0;
        float lifetime = 0;
        float angle = 0;
        float spin = 0;
        float size = 0;
        Pixel color = WhitePixel;
    };

    std::vector<Ref<ParticleSystem>> Family() const;
    void Restart();
    void Step(float seconds);
    void MoveParticles(float seconds);
    void RunEmitter(float seconds);
    void Emit(int count);
    Particle NewParticle();
    float Pick(Vec2 range);
    void AddQuad(Mesh& mesh, const Particle& particle) const;

    State m_State = State::Stopped;
    /// Seconds into the round. Negative during the delay.
    float m_Time = 0;
    bool m_HasBurst = false;
    /// The fraction of a particle that `rate` has earned.
    float m_Owed = 0;
    std::vector<Particle> m_Particles;
    /// Its own, so that effects never shift the game's dice.
    Random m_Random;
};

} // namespace engine
