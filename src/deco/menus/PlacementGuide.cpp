/*
 * Moves its object to a screen point, or slides it again and again along a drag. PointAt places it
 * at once and ends the slide; ShowDrag only stores the ends, and Update then moves the object by
 * the clock in m_Seconds.
 */
#include "deco/menus/PlacementGuide.h"

#include "engine/scene/Describe.h"
#include "engine/ui/ScreenSpace.h"

DESCRIBE(PlacementGuide, Component) {}

namespace {

constexpr float SlideSeconds = 1.0f;
constexpr float RestSeconds = 0.6f;
/// Points closer than this, in pixels, are the same point.
constexpr float SamePoint = 2;

bool IsNear(Vec2 a, Vec2 b) {
    return glm::distance(a, b) < SamePoint;
}

} // namespace

void PlacementGuide::PointAt(Vec2 screenPoint) {
    m_IsDragging = false;
    m_From = m_To = screenPoint;
    Place(screenPoint);
}

void PlacementGuide::ShowDrag(Vec2 from, Vec2 to) {
    // Ends that moved less than two pixels keep the clock, so the call can be repeated each frame
    // without holding the mark at its start.
    if (!m_IsDragging || !IsNear(from, m_From) || !IsNear(to, m_To)) m_Seconds = 0;
    m_IsDragging = true;
    m_From = from;
    m_To = to;
}

void PlacementGuide::Update() {
    if (!m_IsDragging) return;
    // A round lasts 1.6 s. At 1.3 s progress is capped at 1, so the mark rests on m_To.
    m_Seconds = std::fmod(m_Seconds + Time::Delta(), SlideSeconds + RestSeconds);
    const float progress = std::min(m_Seconds / SlideSeconds, 1.0f);
    // Eases in and out: progress 0.25 gives 0.0625 * 2.5, about 0.16.
    const float eased = progress * progress * (3 - 2 * progress);
    Place(m_From + (m_To - m_From) * eased);
}

void PlacementGuide::Place(Vec2 screenPoint) {
    const Ref<Object> parent = GetObject().Parent();
    const auto local = parent ? ScreenToLocal(*parent, screenPoint) : std::nullopt;
    // Without a parent or a converted point the mark stays where it was.
    if (local) GetObject().SetLocalPosition({local->x, local->y, 0});
}
