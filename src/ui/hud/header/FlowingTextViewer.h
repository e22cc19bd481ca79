#pragma once

#include "ui/screens/MenuResideObject.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine

/// A news ticker. A line passes from right to left, and after a pause the standing line follows. It is idle until it
/// is initialised.
class FlowingTextViewer : public MenuResideObject {
public:
    void Initialize() override;
    void SetFlowingText(std::string text);
    void Update() override;

    bool IsFlowing = false;

private:
    DESCRIBED;

    Ref<RectTransform> m_DrawRange;
    Ref<Text> m_FlowingText;
    float m_IntervalTime = 0; ///< Seconds between two lines.
    float m_MoveSpeed = 3;    ///< Local units a second.
    Vec3 m_DrawStartPos{0};
    Vec3 m_DrawEndPos{0};
    float m_Interval = 0;
};
