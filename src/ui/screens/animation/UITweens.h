#pragma once

#include "ui/screens/animation/UIAnimationBase.h"

namespace engine {
class Graphic;
} // namespace engine

/// Moves its object to a local position.
class UIMoveAnimation : public UIAnimationBase {
public:
    Vec3 ToPosition{0};

private:
    void PlayInitialize() override;
    void SetValue(float percent) override;

    Vec3 m_FromPosition{0};
};

/// Turns its object by some degrees from where it stands.
class UIRotationAnimation : public UIAnimationBase {
public:
    Vec3 ToRotation{0};
    bool m_RotationReverse = false;

private:
    void PlayInitialize() override;
    void SetValue(float percent) override;

    Vec3 m_FromRotation{0};
};

/// Scales its object to a local scale.
class UIScaleAnimation : public UIAnimationBase {
public:
    void SetToScale(float x, float y) { ToScale = {x, y, ToScale.z}; }

    Vec3 ToScale{1};

private:
    void PlayInitialize() override;
    void SetValue(float percent) override;

    Vec3 m_FromScale{1};
};

/// Tints or dims the images and texts on and below its object.
class UIColorAnimation : public UIAnimationBase {
public:
    enum class ColorAnimationType {
        White,
        Red,
        Green,
        Blue,
        Black,
        Blink = 100,
        HalfBlink,
        FourFifthsBlink,
        OneFifthBlink
    };

    static Color GetColorEnd(ColorAnimationType type, Color color);
    /// Collects the images and texts again.
    void RefreshList();

    ColorAnimationType ColorType = ColorAnimationType::White;

private:
    struct Target {
        Ref<Graphic> graphic;
        Color from;
    };

    void Initialize() override { RefreshList(); }
    void PlayInitialize() override;
    void SetValue(float percent) override;

    std::vector<Target> m_Targets;
};
