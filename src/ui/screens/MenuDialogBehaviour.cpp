/*
 * Lets a dialog close itself by handing itself to the stack; without a stack the call does
 * nothing.
 */
#include "ui/screens/MenuDialogBehaviour.h"

#include "engine/scene/Describe.h"
#include "ui/screens/MenuDialogManager.h"

DESCRIBE(MenuDialogBehaviour, Component) {
    FIELD(IsSubTitleBarShow);
    HANDLER(CloseSelf);
}

void MenuDialogBehaviour::CloseSelf() {
    if (const auto& stack = MenuDialogManager::Instance()) stack->CloseDialog(this);
}
