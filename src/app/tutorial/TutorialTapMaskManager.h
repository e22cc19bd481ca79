#pragma once

#include "engine/ui/events/HitTest.h"
#include "foundation/Engine.h"

namespace engine {
class Graphic;
} // namespace engine

/// The hole in the tutorial's tap mask. The mask is a layer of the system canvas that swallows every touch except
/// those inside the hole: this object's local position is where touches pass, and its local scale how large the
/// passing area is. Showing and hiding the mask switches the layer's blocking picture, so the hole keeps running.
class TutorialTapMaskManager : public Component {
public:
    bool IsDead() const { return m_Dead; }
    void SetActive(bool isActive);
    /// Shows or hides the mask after half a second.
    void SetActiveMask(bool isActive);
    void StartTutorial();
    /// Hides the mask for good.
    void EndTutorial();

    // Each keeps the depth of the present position or scale, and shows a hidden mask.
    void SetMaskToPosition(float x, float y, float z);
    void SetMaskToPosition(float x, float y);
    void SetMaskSize(float x, float y, float z);
    void SetMaskSize(float x, float y);
    /// No touch passes anywhere on the screen.
    void DisableTapAll();

    // The shapes of the hole. These leave a hidden mask hidden.
    void EnableNormalTap();
    /// The normal shape as large as the control that the tutorial asks for, given as a box on the screen, so that
    /// the whole control takes the touch and not just the spot under the finger.
    void EnableNormalTapOver(const Rect& screenRect);
    void EnableHeaderTap();
    void EnableFooterTap();
    void EnableCentralTap();
    void EnableRewardTap();
    void EnableBoardTap();
    void SetTapToDefault();

    bool IsShown() const;
    float Ratio() const { return m_Ratio; }
    void CalcurateRatio();

    /// The mask stays hidden until a tutorial starts it.
    void OnCreated() override;
    void OnEnabled() override { CalcurateRatio(); }

private:
    DESCRIBED;

    Routine SetActiveMaskFlow(bool state, float timer);
    void SetHolePosition(Vec2 position);
    void SetHoleScale(Vec2 scale);
    void SetHoleSize(Vec2 size);

    /// The hole at scale 1 as the template has it: the spot under the finger, and the unit of the bands and blocks.
    Vec2 m_BaseSize{0};

    Ref<Graphic> m_Blocker;
    float m_Ratio = 1;
    bool m_Dead = false;
    /// Counts the changes of visibility.
    int m_Changes = 0;
};

/// Lets the touches inside the hole through the mask's layer, to whatever lies below.
class TutorialTapMaskLayer : public Component, public IHitFilter {
public:
    bool AcceptsHit(Vec2 screenPoint) const override;

private:
    DESCRIBED;

    Ref<Object> m_Hole;
};
