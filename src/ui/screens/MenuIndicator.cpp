/*
 * Makes one hidden animation for each type and shows at most one of them. Callers only set or
 * clear requests in m_IsDisp; Refresh then works out from these and m_Disable which node is
 * active, so it has to follow each change to either.
 */
#include "ui/screens/MenuIndicator.h"

#include "engine/scene/Describe.h"
#include "ui/screens/MenuLists.h"
#include "ui/screens/MenuSysManager.h"

DESCRIBE(MenuIndicator, Component) {
    FIELD(m_Prefab);
}

void MenuIndicator::OnCreated() {
    for (size_t type = 0; type < Count; ++type) {
        // A type without a prefab keeps an empty node, and Request ignores it.
        if (const auto prefab = EntryOf(m_Prefab, type)) m_SceneNode[type] = Instantiate(prefab, GetObject());
    }
    Refresh();
}

void MenuIndicator::Show(Types type) {
    Request(type, true);
}

void MenuIndicator::Hide(Types type) {
    Request(type, false);
}

bool MenuIndicator::IsShow(Types type) const {
    return type < Types::Num && m_IsDisp[static_cast<size_t>(type)];
}

void MenuIndicator::SetDisable() {
    m_Disable = true;
    Refresh();
}

void MenuIndicator::SetEnable() {
    m_Disable = false;
    Refresh();
}

void MenuIndicator::Reset() {
    m_IsDisp.fill(false);
    Refresh();
}

void MenuIndicator::Request(Types type, bool isRequested) {
    const auto index = static_cast<size_t>(type);
    if (index >= Count || !m_SceneNode[index]) return;
    m_IsDisp[index] = isRequested;
    Refresh();
}

void MenuIndicator::Refresh() {
    // Being disabled counts as the place being taken, so nothing shows. With Connect and
    // Processing requested, Connect shows, and Processing appears once Connect is hidden.
    bool isPlaceTaken = m_Disable;
    for (size_t type = 0; type < Count; ++type) {
        if (m_SceneNode[type]) m_SceneNode[type]->SetActive(m_IsDisp[type] && !isPlaceTaken);
        isPlaceTaken |= m_IsDisp[type];
    }
}

Guard ShowBusy(MenuIndicator::Types type) {
    if (!MenuSysManager::isExist()) return {};
    const Ref<MenuIndicator> indicator = MenuSysManager::Instance()->GetIndicator();
    indicator->Show(type);
    return Finally([indicator, type] { indicator->Hide(type); });
}
