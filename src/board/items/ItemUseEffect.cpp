/*
 * Animates a sparkle on the effect canvas from one point to another. Create turns the two screen
 * points into canvas positions and only prepares the object; the motion starts when ExecuteUpdater
 * runs. That routine circles the sparkle, flies it through the remaining legs one after another,
 * and ends with a burst and a sound.
 */
#include "board/items/ItemUseEffect.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/ui/ScreenSpace.h"
#include "foundation/effects/EffectManager.h"
#include "foundation/effects/EffectUtility.h"
#include "foundation/sound/SoundUtil.h"

DESCRIBE(ItemUseEffect, Component) {
    // The start and target positions are not listed, as Create computes them for each use.
    FIELD(m_Sparkle);
    FIELD(m_Burst);
    FIELD(m_upTargetPos);
    FIELD(m_downStartPos);
    FIELD(m_downTargetPos);
}

namespace {

// The circling, in canvas units, degrees and seconds.
constexpr float StartScale = 0.1f;
constexpr float ScaleAdd = 2;
constexpr float StartLength = 20;
constexpr float LengthMax = 80;
constexpr float LengthAdd = 160;
constexpr float StartRot = -45;
constexpr float EndRot = 200;
// Turning from -45 to 200 degrees takes 0.49 seconds. The scale reaches 1 after 0.45 and the
// length reaches 80 after 0.375, so both are complete before the circling ends.
constexpr float RotSpeed = 500;

constexpr float UpSeconds = 0.5f;
constexpr float WaitSeconds = 0.1f;
constexpr float DownSeconds = 0.25f;

/// Turns the direction and stretches the length evenly, which makes an arc.
Vec2 Slerp(Vec2 from, Vec2 to, float progress) {
    // The signed angle between the two, by the shorter way. Half way from (100, 0) to (0, 50) the
    // heading is 45 degrees and the length 75, which is about (53, 53).
    const float turn = std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to));
    // A zero vector has no direction, so a flight from the middle takes the heading of its end
    // point.
    const Vec2 heading = from == Vec2(0) ? to : from;
    const float angle = std::atan2(heading.y, heading.x) + turn * progress;
    return Vec2(std::cos(angle), std::sin(angle)) * Lerp(glm::length(from), glm::length(to), progress);
}

Routine Fly(Ref<Object> sparkle, Vec2 from, Vec2 to, float seconds) {
    // Stops short of the end point, because only progress below 1 is drawn. With frames of 0.2
    // seconds, a flight of 0.5 seconds draws 0, 0.4 and 0.8.
    for (float progress = 0; progress < 1; progress += Time::Delta() / seconds) {
        sparkle->SetLocalPosition(Vec3(Slerp(from, to, progress), 0));
        co_await NextFrame();
    }
}

} // namespace

Ref<ItemUseEffect> ItemUseEffect::Create(Vec3 from, Vec3 to) {
    const Ref<Object> canvas = EffectUtility::GetGameEffectCanvasObject();
    const Ref<Object> original = FindTemplate("ItemUseEffect");
    if (!canvas || !original) return {};
    const auto effect = Instantiate(original, canvas)->Get<ItemUseEffect>();
    // A point that cannot be converted becomes the middle of the canvas.
    effect->m_startPosition = ScreenToLocal(*canvas, from).value_or(Vec2(0));
    effect->m_targetPosition = ScreenToLocal(*canvas, to).value_or(Vec2(0));
    return effect;
}

Routine ItemUseEffect::ExecuteUpdater() {
    const Ref<Object> canvas = GetObject().Parent();
    // Without the canvas the sparkle rises to its middle.
    const Vec2 size = EffectUtility::GetGameEffectCanvasRect().value_or(Vec2(0));
    const Ref<Object> sparkle = EffectManager::Instance()->Create(m_Sparkle, canvas, true);
    // Runs however the routine ends, so the sparkle does not outlive it. The object may already be
    // gone by then, hence the check.
    const Guard remove = Finally([sparkle, self = Ref<Object>(GetObject())] {
        EffectUtility::StopEffect(sparkle, true);
        if (self) self->Destroy();
    });

    co_await Circle(sparkle);
    co_await Fly(sparkle, sparkle->LocalPosition(), size * m_upTargetPos, UpSeconds);
    co_await Seconds(WaitSeconds);
    // The sparkle jumps to a new start here, while the next leg continues from where this one
    // leaves it.
    co_await Fly(sparkle, size * m_downStartPos, size * m_downTargetPos, DownSeconds);
    co_await Fly(sparkle, sparkle->LocalPosition(), m_targetPosition, DownSeconds);

    // Covers the last step, which Fly leaves out.
    sparkle->SetLocalPosition(Vec3(m_targetPosition, 0));
    EffectManager::Instance()->Create(m_Burst, canvas, true)->SetLocalPosition(Vec3(m_targetPosition, 0));
    SoundUtil::PlaySE("SE_item_set");
}

Routine ItemUseEffect::Circle(Ref<Object> sparkle) {
    float degrees = StartRot;
    for (float elapsed = 0; degrees < EndRot; elapsed += Time::Delta()) {
        // Clamped before it is drawn, so the last frame lies exactly at EndRot.
        degrees = std::min(StartRot + RotSpeed * elapsed, EndRot);
        const float angle = glm::radians(degrees);
        const float length = std::min(StartLength + LengthAdd * elapsed, LengthMax);
        // The offset from the start point goes from about (14, 14) to about (-75, 27).
        sparkle->SetLocalPosition(Vec3(m_startPosition + Vec2(std::cos(angle), -std::sin(angle)) * length, 0));
        EffectUtility::SetLocalScale(sparkle, Vec3(std::min(StartScale + ScaleAdd * elapsed, 1.0f)));
        co_await NextFrame();
    }
}
