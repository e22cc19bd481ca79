#pragma once

#include "foundation/Engine.h"

#include <array>

/// The busy animations. Of those requested, only the first in the order of Types shows.
class MenuIndicator : public Component {
public:
    enum class Types { Loading, Connect, Processing, Num };

    void Show(Types type);
    void Hide(Types type);
    /// It is requested, though another may be showing in its place.
    bool IsShow(Types type) const;
    /// Hides them all, and keeps the requests.
    void SetDisable();
    void SetEnable();
    /// Withdraws every request.
    void Reset();

    void OnCreated() override;

private:
    DESCRIBED;

    static constexpr size_t Count = static_cast<size_t>(Types::Num);

    void Request(Types type, bool isRequested);
    void Refresh();

    std::vector<Ref<Object>> m_Prefab;
    std::array<Ref<Object>, Count> m_SceneNode;
    std::array<bool, Count> m_IsDisp{};
    bool m_Disable = false;
};

/// Shows the system canvas's indicator until the guard goes: `const Guard busy = ShowBusy();`.
Guard ShowBusy(MenuIndicator::Types type = MenuIndicator::Types::Processing);
