/*
 * Binds the window's animator as an optional field, so a template may do without one.
 */
#include "ui/screens/MenuDialogBaseEx.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"

DESCRIBE(MenuDialogBaseEx, MenuDialogBase) {
    OPTIONAL_FIELD(m_DialogAnimator);
}
