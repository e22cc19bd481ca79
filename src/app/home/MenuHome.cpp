/*
 * Turns a press of the title button into a change to the title scene.
 */
#include "app/home/MenuHome.h"

#include "engine/scene/Describe.h"
#include "ui/screens/MenuManager.h"

DESCRIBE(MenuHome, MenuBehaviour) {
    HANDLER(OnPushTitle);
}

void MenuHome::OnPushTitle() {
    MenuManager::Instance()->NextMenu(MenuId::TitleScene);
}
