#include "ui/widgets/UIGauge.h"

#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(UIGauge, Component) {
    OPTIONAL_FIELD(GaugeBarImage);
    OPTIONAL_FIELD(GaugeFixedBarImage);
    FIELD(m_GaugeType);
}

void UIGauge::Initialize() {
    if (std::exchange(m_IsInitialize, true) || !GaugeBarImage) return;
    m_GaugeSize = GaugeBarImage->Size()[Axis()];
    m_GaugeStart = GaugeBarImage->Position()[Axis()];
}

void UIGauge::Set(float maxNum, float fixedBarNum, float addBarNum) {
    Initialize();
    m_MaxNum = maxNum;
    m_FixedBarNum = std::min(maxNum, fixedBarNum);
    m_AddBarNum = std::min(addBarNum, maxNum - fixedBarNum);
    m_AmariNum = addBarNum - m_AddBarNum;
    m_IsGaugeAnime = false;

    const float fixedLength = std::ceil(LengthOf(m_FixedBarNum));
    SetLength(GaugeFixedBarImage, fixedLength);
    SetLength(GaugeBarImage, 0);
    if (!GaugeBarImage) return;
    Vec2 position = GaugeBarImage->Position();
    position[Axis()] = m_GaugeStart + fixedLength;
    GaugeBarImage->SetPosition(position);
}

void UIGauge::SetAllGauge(float maxNum, float startNum, float plusNum) {
    Set(maxNum, startNum, plusNum);
    SetLength(GaugeBarImage, LengthOf(m_AddBarNum));
}

void UIGauge::Play(float gaugeAnimeSecond, float animeDelay) {
    m_GaugeAnimeSecond = m_MaxNum > 0 ? m_AddBarNum * gaugeAnimeSecond / m_MaxNum : 0;
    m_GaugeAnimeTime = 0;
    m_GaugeAnimeDelay = animeDelay;
    m_IsGaugeAnime = true;
}

void UIGauge::Skip() {
    if (!m_IsGaugeAnime) return;
    m_GaugeAnimeDelay = 0;
    m_GaugeAnimeTime = m_GaugeAnimeSecond;
}

void UIGauge::Stop() {
    m_IsGaugeAnime = false;
    OnGaugeAnimeEnd(*this);
}

void UIGauge::Update() {
    if (!m_IsGaugeAnime || !GaugeBarImage) return;
    if (m_GaugeAnimeDelay > 0) {
        m_GaugeAnimeDelay -= Time::Delta();
        return;
    }

    const bool isOver = m_GaugeAnimeTime >= m_GaugeAnimeSecond;
    const float added = isOver ? m_AddBarNum : m_AddBarNum * m_GaugeAnimeTime / m_GaugeAnimeSecond;
    m_GaugeAnimeTime += Time::Delta();
    SetLength(GaugeBarImage, LengthOf(added));
    OnGaugeUpdate(*this, m_FixedBarNum + added);
    if (isOver) EndFill();
}

void UIGauge::EndFill() {
    // A listener may start the next fill.
    const float overflow = m_AmariNum;
    const bool isFull = overflow > 0 || m_FixedBarNum + m_AddBarNum >= m_MaxNum;
    if (overflow == 0) Stop();
    if (isFull) OnGaugeMax(*this, overflow);
}

float UIGauge::LengthOf(float value) const {
    return m_MaxNum > 0 ? m_GaugeSize * std::max(value, 0.0f) / m_MaxNum : 0;
}

void UIGauge::SetLength(const Ref<RectTransform>& bar, float length) const {
    if (!bar) return;
    Vec2 size = bar->Size();
    size[Axis()] = length;
    bar->SetSize(size);
}
