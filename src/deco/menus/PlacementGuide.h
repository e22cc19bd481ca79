#pragma once

#include "foundation/Engine.h"

/// A mark that the tutorial's finger follows while a decoration is placed. It rests on a point of the screen, such as
/// the put button, or shows a drag: it slides from the cursor to the land where the decoration can stand, rests
/// there a moment, and starts again.
class PlacementGuide : public Component {
public:
    void PointAt(Vec2 screenPoint);
    /// A drag from one point of the screen to another. The slide goes on where it is while the points stay.
    void ShowDrag(Vec2 from, Vec2 to);

    bool IsShowingDrag() const { return m_IsDragging; }
    /// Where the drag that it shows starts and ends, in screen pixels.
    Vec2 DragStart() const { return m_From; }
    Vec2 DragEnd() const { return m_To; }

    void Update() override;

private:
    DESCRIBED;

    void Place(Vec2 screenPoint);

    bool m_IsDragging = false;
    Vec2 m_From{0};
    Vec2 m_To{0};
    float m_Seconds = 0;
};
