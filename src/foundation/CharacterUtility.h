#pragma once

#include "data/defs/MotionType.h"
#include "foundation/Engine.h"

namespace engine {
class Animator;
}

/// Makes and moves the bodies of characters.
namespace CharacterUtility {

/// Puts the body "NPC<id>" under `parent`, where it shows from the next frame. Nothing happens when it is not loaded.
Routine CreateInstance(int characterId, Ref<Object> parent, Vec3 size = Vec3(1), std::string triggerName = {});

/// Sets the bools and fires the trigger by which a body's clips know the motion.
void PlayMotion(MotionType motion, const Ref<Animator>& animator);

} // namespace CharacterUtility
