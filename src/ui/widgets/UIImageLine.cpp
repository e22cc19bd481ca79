#include "ui/widgets/UIImageLine.h"

#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(UIImageLine, Component) {
    FIELD(m_LineSize);
    FIELD(m_LineDirection);
}

void UIImageLine::Set(Ref<Object> target) {
    if (!IsEnabled()) return;
    RectTransform& rect = RectTransform::Of(GetObject());
    if (!target || !target->IsActiveSelf()) {
        rect.SetSize(Vec2(0));
        return GetObject().SetActive(false);
    }

    const Ref<Object> parent = GetObject().Parent();
    const Vec3 end = parent ? parent->ToLocalPoint(target->WorldPosition()) : target->WorldPosition();
    const Vec2 way = end - GetObject().LocalPosition();
    const bool isHorizontal = m_LineDirection == Direction::Horizontal;
    rect.SetPivot(isHorizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 0));
    rect.SetSize(isHorizontal ? Vec2(glm::length(way), m_LineSize) : Vec2(m_LineSize, glm::length(way)));
    GetObject().SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(way.y, way.x)) - (isHorizontal ? 0 : 90)});
}
