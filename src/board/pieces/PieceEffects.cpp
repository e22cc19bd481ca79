#include "board/pieces/PieceEffects.h"

#include "engine/graphics/ParticleSystem.h"

Routine PlayPieceEffect(Ref<Object> effectTemplate, Ref<Object> parent, Vec3 position) {
    if (!effectTemplate) co_return;
    const Ref<Object> effect = Instantiate(effectTemplate, parent);
    effect->SetLocalPosition(position + effect->LocalPosition());
    const Guard remove = Finally([effect] { effect->Destroy(); });
    co_await NextFrame();
    co_await While([particles = effect->Get<ParticleSystem>()] { return particles && particles->IsAlive(); });
}
