/*
 * Plays a copy of a particle effect and destroys it on every way out, so a caller can wait for its
 * end.
 */
#include "board/pieces/PieceEffects.h"

#include "engine/graphics/ParticleSystem.h"

Routine PlayPieceEffect(Ref<Object> effectTemplate, Ref<Object> parent, Vec3 position, PieceEffectPlay play) {
    if (!effectTemplate) co_return;
    const Ref<Object> effect = Instantiate(effectTemplate, parent);
    // The template's own offset is kept: a position of 1 and an offset of 0.5 along an axis give
    // 1.5.
    effect->SetLocalPosition(position + effect->LocalPosition());
    const Guard remove = Finally([effect] { effect->Destroy(); });
    const std::vector<Ref<ParticleSystem>> particles = effect->GetAllInChildren<ParticleSystem>();
    for (const auto& system : particles) {
        system->speed = play.speed;
    }
    const auto loops = [](const Ref<ParticleSystem>& system) { return system->loop; };
    if (play.endsIfLooping && std::ranges::any_of(particles, loops)) co_return;

    // The systems get one frame to start, since asking at once could find none alive and end the
    // effect early.
    co_await NextFrame();
    const auto isAlive = [](const Ref<ParticleSystem>& system) { return system && system->IsAlive(); };
    co_await While([particles, isAlive] { return std::ranges::any_of(particles, isAlive); });
}
