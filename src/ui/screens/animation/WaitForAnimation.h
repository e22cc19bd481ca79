#pragma once

#include "foundation/Engine.h"

namespace engine {
class Animator;
} // namespace engine

/// Waits until the present state of an animator's layer has played once, or another has taken over.
class [[nodiscard]] WaitForAnimation : public Wait {
public:
    explicit WaitForAnimation(Ref<Animator> animator, int layerNo = 0);

    /// False too once the animator has gone or is switched off, since it would never finish.
    bool keepWaiting() const;
    bool IsOver() override { return !keepWaiting(); }
    bool await_ready() const { return !keepWaiting(); }

private:
    Ref<Animator> m_Animator;
    int m_LayerNo;
    std::string m_LastState;
};
