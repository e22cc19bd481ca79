/*
 * Switches objects of a canvas and fills their texts by name, and writes the settings of a canvas
 * group. The named operations choose where to search through RootFor and leave the search itself
 * to MenuUtility. The group setters work on their own object alone and keep no state of their own.
 */
#include "ui/screens/setters/UICanvasController.h"

#include "engine/scene/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

DESCRIBE(UICanvasController, Component) {}

DESCRIBE(UICanvasGroupController, Component) {
    HANDLER(SetAlphaGroup);
    HANDLER(SetInteractiveGroup);
    HANDLER(SetBlocksRaycastsGroup);
    HANDLER(SetIgnoreParentGroup);
}

Ref<Canvas> UICanvasController::GetCanvas() const {
    return GetObject().Get<Canvas>();
}

void UICanvasController::SetActive(std::string_view name, bool sw, const Ref<Object>& trans) const {
    MenuUtility::SetActive(RootFor(trans), name, sw);
}

void UICanvasController::SetText(std::string_view name, const std::string& text, const Ref<Object>& trans) const {
    MenuUtility::SetText(RootFor(trans), name, text);
}

// GetOrAdd supplies a CanvasGroup when the object has none, so this setter and the three below
// need no component set up beforehand.
void UICanvasGroupController::SetAlphaGroup(float alpha) {
    GetObject().GetOrAdd<CanvasGroup>()->alpha = alpha;
}

void UICanvasGroupController::SetInteractiveGroup(bool sw) {
    GetObject().GetOrAdd<CanvasGroup>()->interactable = sw;
}

void UICanvasGroupController::SetBlocksRaycastsGroup(bool sw) {
    GetObject().GetOrAdd<CanvasGroup>()->hit = sw;
}

void UICanvasGroupController::SetIgnoreParentGroup(bool sw) {
    GetObject().GetOrAdd<CanvasGroup>()->ignoreParents = sw;
}
