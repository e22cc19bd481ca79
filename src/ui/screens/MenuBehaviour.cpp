/*
 * Supplies a screen's default behaviour: OnUpdate runs only while IsUpdate is set, and opening is
 * held back as long as the menu manager reports a network request. Without a manager nothing holds
 * it back.
 */
#include "ui/screens/MenuBehaviour.h"

#include "engine/scene/Describe.h"
#include "ui/screens/MenuManager.h"

DESCRIBE(MenuBehaviour, Component) {
    FIELD(m_FadeType);
    FIELD(IsDefaultBackgrouondShow);
    FIELD(m_HeaderShowType);
    FIELD(m_FooterShowType);
}

void MenuBehaviour::Update() {
    if (IsUpdate) OnUpdate();
}

bool MenuBehaviour::IsOpenStart() {
    const Ref<MenuManager>& manager = MenuManager::Instance();
    return !manager || !manager->IsNetworkRequest();
}
