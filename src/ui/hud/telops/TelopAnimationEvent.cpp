/*
 * Passes an animation's event on to the telop manager with the id set in the template, and does
 * nothing while there is no menu system.
 */
#include "ui/hud/telops/TelopAnimationEvent.h"

#include "engine/scene/Describe.h"
#include "ui/hud/TelopManager.h"
#include "ui/screens/MenuSysManager.h"

DESCRIBE(TelopAnimationEvent, Component) {
    FIELD(m_TelopId);
    HANDLER(PlayAnimation);
}

void TelopAnimationEvent::PlayAnimation() {
    if (const auto& system = MenuSysManager::Instance())
        system->GetTelopManager()->CreateAndAnime(m_TelopId, true, true);
}
