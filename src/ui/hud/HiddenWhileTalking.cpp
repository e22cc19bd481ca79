/*
 * Sets its targets active or inactive anew on each LateUpdate; without a talk manager they are
 * shown.
 */
#include "ui/hud/HiddenWhileTalking.h"

#include "engine/scene/Describe.h"
#include "ui/hud/TalkCharacterManager.h"

DESCRIBE(HiddenWhileTalking, Component) {
    FIELD(m_Targets);
}

void HiddenWhileTalking::LateUpdate() {
    const auto& talk = TalkCharacterManager::Instance();
    const bool isTalking = talk && talk->IsCharacterShown();
    for (const auto& target : m_Targets) {
        target->SetActive(!isTalking);
    }
}
