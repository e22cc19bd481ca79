#pragma once

#include "foundation/SingletonComponent.h"

class UITouchEffect;

/// Answers each touch of the screen with a small sparkle on a canvas of its own. Positions are screen pixels.
class UITouchEffectManager : public App::SingletonComponent<UITouchEffectManager> {
public:
    bool IsTouch() const { return !GetTouchPositions().empty(); }
    std::vector<Vec2> GetTouchPositions() const;

    void TouchEffectCreate(Vec2 position);
    /// Starts an effect that follows the first finger until it lifts. There is one at a time.
    void DragEffectCreate(Vec2 position);
    void DragEffectUpdate(Vec2 position);
    void DragEffectDestroy();

    void Update() override;

    // The steps of a touch, from the first finger down to the last one up.

    void OnPointerDown();
    void OnPointerMove();
    void OnPointerUp();

private:
    DESCRIBED;

    Ref<UITouchEffect> Spawn(Ref<Object> prefab, Vec2 position, float lifeTime);
    void MoveTo(Object& effect, Vec2 position) const;

    Ref<Object> m_TouchEffectPrefab;
    Ref<Object> m_DragEffectPrefab;
    Ref<Object> m_TouchEffectObjectRoot;
    float m_DefaultEffectLifeTime = 1;
    bool m_IsTouch = false;
    Ref<UITouchEffect> m_DragEffect;
};
