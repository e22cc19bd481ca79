/*
 * Runs a number from start to end over time and writes it to the Text beside it. Play sets up the
 * state, and Update waits out the delay, counts, and then writes the exact end value once.
 */
#include "ui/widgets/UICountupNumber.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(UICountupNumber, Component) {
    FIELD(m_Type);
}

namespace {

constexpr int SecondsPerMinute = 60;
constexpr int MinutesWrapAt = 99;

std::string AsTime(int seconds) {
    return fmt::format("{}'{:02}", seconds / SecondsPerMinute % MinutesWrapAt, seconds % SecondsPerMinute);
}

} // namespace

void UICountupNumber::Set(int num) {
    if (const auto text = GetObject().Get<Text>())
        text->SetText(m_Type == Type::Time ? AsTime(num) : std::to_string(num));
}

void UICountupNumber::Play(int startCount, int endCount, float countupAnimeSecond, float animeDelay) {
    // Without a Text nothing starts, and IsPlay does not change.
    if (!GetObject().Get<Text>()) return;
    Set(startCount);
    m_StartCount = startCount;
    m_EndCount = endCount;
    m_CountupAnimeSecond = countupAnimeSecond;
    m_CountupAnimeDelay = animeDelay;
    m_CountupAnimeTime = 0;
    m_IsCountupAnime = true;
}

void UICountupNumber::Skip() {
    // Update then takes its end branch; Play resets both values for the next count.
    m_CountupAnimeDelay = 0;
    m_CountupAnimeTime = m_CountupAnimeSecond;
}

void UICountupNumber::Update() {
    if (!m_IsCountupAnime) return;
    if (m_CountupAnimeDelay > 0) {
        m_CountupAnimeDelay -= Time::Delta();
    } else if (m_CountupAnimeTime >= m_CountupAnimeSecond) {
        Set(m_EndCount);
        m_IsCountupAnime = false;
    } else {
        // The cast cuts off fractions: from 0 to 10, a quarter of the way gives 2.
        Set(static_cast<int>(std::lerp(m_StartCount, m_EndCount, m_CountupAnimeTime / m_CountupAnimeSecond)));
        m_CountupAnimeTime += Time::Delta();
    }
}
