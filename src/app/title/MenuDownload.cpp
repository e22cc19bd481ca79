/*
 * Counts updates from zero at each Begin, and asks for the title screen once, on the sixty-first.
 */
#include "app/title/MenuDownload.h"

#include "engine/scene/Describe.h"
#include "ui/screens/MenuManager.h"

DESCRIBE(MenuDownload, MenuBehaviour) {}

void MenuDownload::Begin() {
    MenuBehaviour::Begin();
    m_ElapsedUpdates = 0;
}

void MenuDownload::OnUpdate() {
    constexpr int LastUpdate = 61;
    if (++m_ElapsedUpdates == LastUpdate) MenuManager::Instance()->NextMenu(MenuId::Title);
}
