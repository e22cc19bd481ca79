#pragma once

#include "data/defs/MenuDefs.h"
#include "foundation/Engine.h"

/// A button of the global menu, with the notice mark of its feature.
class GlobalMenuButton : public Component {
public:
    MenuDefs::GlobalMenuType Type() const { return m_Type; }
    void SetInteractable(bool isActive);
    void SetNoticeMarkVisible(bool isVisible) { m_NoticeMarkObject->SetActive(isVisible); }
    bool IsNoticeMarkVisible() const { return m_NoticeMarkObject->IsActiveSelf(); }

private:
    DESCRIBED;

    MenuDefs::GlobalMenuType m_Type{};
    Ref<Object> m_NoticeMarkObject;
};
