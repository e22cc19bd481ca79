#pragma once

#include "foundation/Engine.h"

namespace engine {
class RectTransform;
} // namespace engine

/// A gauge of two bars: a fixed one for what has been reached, and after it one that grows by what is being added.
class UIGauge : public Component {
public:
    enum class GaugeType { Horizontal, Vertical };

    /// Lays out a new fill, with the add bar empty.
    void Set(float maxNum, float fixedBarNum, float addBarNum);
    /// The same, with the add bar at its end length.
    void SetAllGauge(float maxNum, float startNum, float plusNum);
    /// `gaugeAnimeSecond` is the time that the whole gauge would take.
    void Play(float gaugeAnimeSecond, float animeDelay);
    /// Ends the animation in the next frame.
    void Skip();
    void Stop();
    bool IsPlay() const { return m_IsGaugeAnime; }

    void OnCreated() override { Initialize(); }
    void Update() override;

    using GaugeMaxDeledate = Event<UIGauge&, float>;
    using GaugeUpdateDeledate = Event<UIGauge&, float>;
    using GaugeAnimeEndDeledate = Event<UIGauge&>;

    /// The fill has reached the maximum; the number is the overflow. With an overflow it is raised in every frame,
    /// until a listener calls Set or Stop.
    GaugeMaxDeledate OnGaugeMax;
    /// The value shown in an animated frame.
    GaugeUpdateDeledate OnGaugeUpdate;
    GaugeAnimeEndDeledate OnGaugeAnimeEnd;

private:
    DESCRIBED;

    void Initialize();
    void EndFill();
    float LengthOf(float value) const;
    void SetLength(const Ref<RectTransform>& bar, float length) const;
    int Axis() const { return m_GaugeType == GaugeType::Horizontal ? 0 : 1; }

    Ref<RectTransform> GaugeBarImage;
    Ref<RectTransform> GaugeFixedBarImage;
    GaugeType m_GaugeType = GaugeType::Horizontal;

    /// The add bar's length and place in the template, which are those of the whole gauge.
    float m_GaugeSize = 0;
    float m_GaugeStart = 0;
    bool m_IsInitialize = false;

    float m_MaxNum = 0;
    float m_FixedBarNum = 0;
    float m_AddBarNum = 0;
    /// The overflow beyond the maximum.
    float m_AmariNum = 0;
    bool m_IsGaugeAnime = false;
    float m_GaugeAnimeSecond = 0;
    float m_GaugeAnimeTime = 0;
    float m_GaugeAnimeDelay = 0;
};
