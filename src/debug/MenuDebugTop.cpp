/*
 * Fills the screen on opening with a sample text and a button whose press asks the menu manager
 * for the home screen.
 */
#include "debug/MenuDebugTop.h"

#include "engine/scene/Describe.h"
#include "ui/screens/MenuManager.h"

DESCRIBE(MenuDebugTop, MenuDebugBase) {}

void MenuDebugTop::Open() {
    CreateButton("", {0, 0, 300, 150}, {this, &MenuDebugTop::OnPushTest});
    CreateText("ABCDEFG", {0, 200, 300, 150});
}

void MenuDebugTop::OnPushTest() {
    MenuManager::Instance()->NextMenu(MenuId::Home);
}
