#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "foundation/Engine.h"

/// The dot of one page.
class UIScrollPagePointerChild : public Component {
public:
    enum class State { On, Off };

    void SetPointerState(State state);

    Ref<Object> m_OnObject;
    Ref<Object> m_OffObject;
};

/// Lights the dots of the pages whose middles are in sight.
class UIScrollPagePointer : public Component {
public:
    void OnStarted() override;
    void Update() override;

    Ref<ScrollView> m_ScrollRect;
    float m_PageSize = 0;
    float m_StartOffset = 0;

private:
    std::vector<Ref<UIScrollPagePointerChild>> m_ChildList;
};
