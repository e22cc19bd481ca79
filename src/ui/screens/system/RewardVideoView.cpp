/*
 * Plays a timed panel and reports its course through one callback: Started, then Finished if the
 * time runs out, then Closed. Closing early leaves out Finished.
 */
#include "ui/screens/system/RewardVideoView.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Image.h"

DESCRIBE(RewardVideoView, Component) {
    FIELD(m_Panel);
    FIELD(m_Progress);
    FIELD(m_Seconds);
    HANDLER(Close);
}

void RewardVideoView::OnCreated() {
    World::Current().Provide(std::shared_ptr<RewardVideo>(shared_from_this(), this));
}

bool RewardVideoView::IsPrepared() const {
    // Ready only while the panel is off, so a second Play during a video reports Failed.
    return m_Panel && !m_Panel->IsActiveSelf();
}

void RewardVideoView::Play(Callback<void(Status)> onStatus) {
    if (!IsPrepared()) {
        onStatus(Status::Failed);
        return;
    }
    m_OnStatus = std::move(onStatus);
    m_Progress->fill = 0;
    m_Panel->SetActive(true);
    m_OnStatus(Status::Started);
}

void RewardVideoView::Close() {
    m_Panel->SetActive(false);
    std::exchange(m_OnStatus, nullptr)(Status::Closed);
}

void RewardVideoView::Update() {
    if (!m_Panel->IsActiveSelf()) return;
    // Unscaled time keeps the bar moving when game time is slowed or stopped. At 5 seconds, a
    // frame of 0.1 seconds adds 0.02.
    m_Progress->fill += Time::UnscaledDelta() / m_Seconds;
    if (m_Progress->fill < 1) return;
    m_OnStatus(Status::Finished);
    Close();
}
