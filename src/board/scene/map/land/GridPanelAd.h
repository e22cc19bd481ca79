#pragma once

#include "foundation/Engine.h"
#include "foundation/Vector2i.h"

namespace engine {
class Animator;
}

/// An advert spot: a screen on the land, which is lit while its video can be watched.
class GridPanelAd : public Component {
public:
    void Initialize(int x, int y, bool hFlip, bool active, Ref<Object> parent);
    void Change(bool active);

    int mapID() const { return App::ToMapId(m_Pos); }

    void OnEnabled() override { Change(m_Active); }

private:
    DESCRIBED;

    Ref<Animator> m_Animator;
    App::Vector2i m_Pos;
    bool m_Active = false;
};
