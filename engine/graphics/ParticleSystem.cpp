/*
 * Simulates particles and draws each as one quad. Update hands the scaled frame time to Simulate,
 * which cuts it into steps; a step first moves the living particles and then lets the emitter add
 * new ones, so a newborn has age 0 until the next step. An emitter that does not loop goes from
 * Emitting to Fading after its round, and to Stopped once its particles are gone. Play, Stop,
 * Clear and IsAlive work on the whole family, while Simulate moves this system alone.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

DESCRIBE(engine::ParticleSystem, engine::Drawable) {
    OPTIONAL_FIELD(playOnEnable);
    OPTIONAL_FIELD(loop);
    OPTIONAL_FIELD(delay);
    OPTIONAL_FIELD(duration);
    OPTIONAL_FIELD(prewarm);
    OPTIONAL_FIELD(speed);
    OPTIONAL_FIELD(unscaledTime);
    OPTIONAL_FIELD(burst);
    OPTIONAL_FIELD(rate);
    OPTIONAL_FIELD(maxParticles);
    OPTIONAL_FIELD(shape);
    OPTIONAL_FIELD(extent);
    OPTIONAL_FIELD(lifetime);
    OPTIONAL_FIELD(launchSpeed);
    OPTIONAL_FIELD(direction);
    OPTIONAL_FIELD(gravity);
    OPTIONAL_FIELD(drag);
    OPTIONAL_FIELD(rotation);
    OPTIONAL_FIELD(spin);
    OPTIONAL_FIELD(facesForward);
    OPTIONAL_FIELD(leavesTrail);
    OPTIONAL_FIELD(sprite);
    OPTIONAL_FIELD(additive);
    OPTIONAL_FIELD(size);
    OPTIONAL_FIELD(colors);
    OPTIONAL_FIELD(sizeOverLife);
    OPTIONAL_FIELD(alphaOverLife);
}

namespace engine {

namespace {

/// A longer time is simulated in pieces, so that particles are not all born at once.
constexpr float LongestStep = 1.0f / 20;
constexpr float FullTurn = 360;

/// Gives each system of a world other random numbers, and the same ones in every run.
struct Seeds {
    Random source;
};

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// Interpolates between the two nearest factors. For {1, 1, 0} and a life of 0.75, place is 1.5, so
// the result lies halfway between the second and third factor: 0.5. Both indices are capped at the
// last, so a life of 1 reads nothing past the end.
float FactorAt(const std::vector<float>& factors, float life) {
    if (factors.empty()) return 1;
    const std::size_t last = factors.size() - 1;
    const float place = life * static_cast<float>(last);
    const std::size_t before = std::min(static_cast<std::size_t>(place), last);
    return std::lerp(factors[before], factors[std::min(before + 1, last)], place - static_cast<float>(before));
}

const Material& AdditiveMaterial() {
    static const Material material = [] {
        Material made;
        made.blend = BlendMode::Additive;
        return made;
    }();
    return material;
}

} // namespace

void ParticleSystem::Play() {
    for (const auto& system : Family())
        system->Restart();
}

void ParticleSystem::Stop() {
    for (const auto& system : Family())
        system->m_State = State::Stopped;
}

void ParticleSystem::Clear() {
    for (const auto& system : Family())
        system->m_Particles.clear();
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(Family(), [](const Ref<ParticleSystem>& system) {
        return system->m_State == State::Emitting || !system->m_Particles.empty();
    });
}

void ParticleSystem::Simulate(float seconds) {
    // 0.12 seconds become steps of 0.05, 0.05 and 0.02. Zero or negative time does nothing.
    for (; seconds > 0; seconds -= LongestStep)
        Step(std::min(seconds, LongestStep));
}

void ParticleSystem::OnEnabled() {
    Drawable::OnEnabled();
    // Must come before Restart, since prewarming already draws random numbers.
    m_Random.Seed(Local<Seeds>().source.Next());
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisabled() {
    Drawable::OnDisabled();
    // Unlike Stop and Clear, this leaves the systems below alone.
    m_State = State::Stopped;
    m_Particles.clear();
}

void ParticleSystem::Update() {
    Simulate(speed * (unscaledTime ? Time::UnscaledDelta() : Time::Delta()));
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family() const {
    return GetObject().GetAllInChildren<ParticleSystem>();
}

void ParticleSystem::Restart() {
    if (!IsActiveAndEnabled()) return;
    m_State = State::Emitting;
    // The emitter waits until this reaches 0.
    m_Time = -delay;
    m_HasBurst = false;
    m_Owed = 0;
    // Comes last, because the steps work on the fields reset above. The time covers the delay and
    // one round.
    if (prewarm) Simulate(delay + duration);
}

void ParticleSystem::Step(float seconds) {
    MoveParticles(seconds);
    if (m_State == State::Emitting) RunEmitter(seconds);
    if (m_State == State::Fading && m_Particles.empty()) m_State = State::Stopped;
}

void ParticleSystem::MoveParticles(float seconds) {
    // Exponential, so the slowing hardly depends on how time is cut: two steps of half the length
    // multiply to the same factor as one whole step.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * slowing;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // What remains is younger than its lifetime, so AddQuad gets a life below 1.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmitter(float seconds) {
    m_Time += seconds;
    if (m_Time < 0) return;
    if (!std::exchange(m_HasBurst, true)) Emit(burst);

    // At a rate of 30, a step of 0.05 earns 1.5 particles: one is emitted and 0.5 carried over, so
    // the next step emits two. Only the fraction is kept, so particles refused by maxParticles are
    // not made up for later.
    m_Owed += rate * seconds;
    Emit(static_cast<int>(m_Owed));
    m_Owed -= std::floor(m_Owed);

    if (m_Time < duration) return;
    // Subtracting keeps the overshoot, so that rounds do not drift: at 1.02 of a 1 second round,
    // the next begins at 0.02.
    m_Time -= duration;
    m_HasBurst = false;
    if (!loop) m_State = State::Fading;
}

void ParticleSystem::Emit(int count) {
    for (; count > 0 && ParticleCount() < maxParticles; --count) {
        // A particle without a positive lifetime uses up its place in the count but is not stored.
        // AddQuad relies on this when it divides by the lifetime.
        if (const Particle particle = NewParticle(); particle.lifetime > 0) m_Particles.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    // Braces evaluate their members in order, so the random numbers are drawn in a fixed sequence.
    // Reordering the picks changes what a given seed produces.
    Particle particle{.birthplace = GetObject().WorldPosition(),
                      .lifetime = Pick(lifetime),
                      .angle = Pick(rotation),
                      .spin = Pick(spin),
                      .size = Pick(size)};
    if (!colors.empty()) particle.color = ToPixel(colors[m_Random.Next() % colors.size()]);

    // Circle and Ring ignore `direction`. They use one heading for both velocity and position,
    // which is what makes their particles fly outwards.
    const Vec2 heading = Heading(Pick(shape == EmitterShape::Box ? direction : Vec2(0, FullTurn)));
    particle.velocity = heading * Pick(launchSpeed);
    switch (shape) {
    case EmitterShape::Box: particle.position = extent * Vec2{Pick({-1, 1}), Pick({-1, 1})}; break;
    // The root spreads births evenly over the area: a quarter of the draws fall below 0.25 and
    // land within half the radius, which holds a quarter of the circle.
    case EmitterShape::Circle: particle.position = extent * heading * std::sqrt(Pick({0, 1})); break;
    case EmitterShape::Ring: particle.position = extent * heading; break;
    }
    return particle;
}

float ParticleSystem::Pick(Vec2 range) {
    return Lerp(range.x, range.y, m_Random.Range(0.0f, 1.0f));
}

void ParticleSystem::Draw(DrawList& list) {
    const Paint paint{sprite ? sprite->GetTexture().get() : nullptr, additive ? &AdditiveMaterial() : nullptr};
    Mat4 toWorld = GetObject().LocalToWorld();
    Mesh quad;
    for (const Particle& particle : m_Particles) {
        // Replaces only the translation, so trailing particles still follow the object's present
        // rotation and scale.
        if (leavesTrail) toWorld[3] = Vec4(particle.birthplace, 1);
        quad.Clear();
        AddQuad(quad, particle);
        list.Add(quad, toWorld, paint);
    }
}

void ParticleSystem::AddQuad(Mesh& mesh, const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    const float width = particle.size * FactorAt(sizeOverLife, life);
    const Vec2 pictureSize = sprite ? sprite->Layout().size : Vec2(1);
    const Vec2 pivot = sprite ? sprite->Layout().pivot : Vec2(0.5f);
    const float course = facesForward ? glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
    const Vec2 across = Heading(particle.angle + course) * width;
    // `across` turned a quarter anticlockwise and scaled to the picture's proportions: a 20 by 10
    // sprite drawn 4 wide is 2 high.
    const Vec2 up = Vec2(-across.y, across.x) * pictureSize.y / pictureSize.x;
    const Pixel color = particle.color * ToPixel({1, 1, 1, FactorAt(alphaOverLife, life)});

    const auto corner = [&](Vec2 fraction) {
        // The pivot lands exactly on the particle's position, and the quad turns about it.
        const Vec2 position = particle.position + across * (fraction.x - pivot.x) + up * (fraction.y - pivot.y);
        return Vertex{{position, 0}, sprite ? sprite->Uv(fraction) : fraction, color};
    };
    mesh.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

} // namespace engine
