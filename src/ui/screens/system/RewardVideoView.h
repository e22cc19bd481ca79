#pragma once

#include "engine/device/RewardVideo.h"
#include "foundation/Engine.h"

namespace engine {
class Image;
} // namespace engine

/// The device's reward video: a short timed advert on a canvas above the game, which can be closed early.
class RewardVideoView : public Component, public RewardVideo {
public:
    bool IsPrepared() const override;
    void Play(Callback<void(Status)> onStatus) override;
    void Close();

    void OnCreated() override;
    void Update() override;

private:
    DESCRIBED;

    Ref<Object> m_Panel;
    Ref<Image> m_Progress;
    float m_Seconds = 5;
    Callback<void(Status)> m_OnStatus;
};
