#include "ui/screens/MenuBehaviour.h"

#include "engine/scene/Describe.h"

DESCRIBE(MenuBehaviour, Component) {
    FIELD(m_FadeType);
    FIELD(IsDefaultBackgrouondShow);
    FIELD(m_HeaderShowType);
    FIELD(m_FooterShowType);
}

void MenuBehaviour::Update() {
    if (IsUpdate) OnUpdate();
}
