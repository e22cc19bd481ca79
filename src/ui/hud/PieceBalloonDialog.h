#pragma once

#include "engine/graphics/Camera.h"
#include "ui/screens/MenuDialogBaseEx.h"

/// A balloon with a signed amount that follows a point of the screen, plays once, and closes itself.
class PieceBalloonDialog : public MenuDialogBaseEx {
public:
    void LateUpdate() override { UpdateDispPos(); }

protected:
    void Aim(std::function<Vec3()> target, int value);
    /// `impact` names the effect that bursts on the board below it.
    Routine Play(std::string impact, std::string animation);

    Ref<Text> m_ValueText;

private:
    DESCRIBED;

    /// Follows the target, and keeps clear of the parts of the HUD.
    void UpdateDispPos();
    void PlaceAt(const Camera& camera, Vec3 screenPoint);

    Ref<Object> m_UpArrowObject;
    Ref<Object> m_DownArrowObject;
    std::function<Vec3()> m_TargetPos2DCallback;
    Ref<Object> m_ParticleObject;
};
