/*
 * Sets the object's world rotation from that of its canvas's camera, and leaves it alone when the
 * component is disabled or there is no canvas or camera.
 */
#include "ui/widgets/UIBillboard.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Canvas.h"

DESCRIBE(UIBillboard, Component) {
    FIELD(m_IsUpdateRoation);
}

void UIBillboard::Update() {
    if (m_IsUpdateRoation) UpdateRotation();
}

void UIBillboard::UpdateRotation() {
    const Ref<Canvas> canvas = GetObject().GetInParents<Canvas>();
    if (!IsEnabled() || !canvas || !canvas->camera) return;

    const Quat view = canvas->camera->GetObject().WorldRotation();
    // An object mirrored by a negative x scale takes the y part with the opposite sign.
    const float side = GetObject().WorldScale().x < 0 ? -1 : 1;
    GetObject().SetWorldRotation(glm::normalize(Quat(1, view.x, side * view.y, view.z)));
}
