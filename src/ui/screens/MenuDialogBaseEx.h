#pragma once

#include "ui/screens/MenuDialogBase.h"

namespace engine {
class Animator;
} // namespace engine

/// A window that plays animator states of its own.
class MenuDialogBaseEx : public MenuDialogBase {
protected:
    Ref<Animator> m_DialogAnimator;

private:
    DESCRIBED;
};
