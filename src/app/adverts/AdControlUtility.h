#pragma once

#include "engine/device/RewardVideo.h"
#include "foundation/SingletonComponent.h"

struct UserAdStatusData;

/// The advert spots on the map: it offers a spot's reward video, and claims the bonus once it was watched to its end.
class AdControlUtility : public App::SingletonComponent<AdControlUtility> {
public:
    /// Whether a video is prepared.
    static bool IsStandby();
    /// A cell without a record counts as playable, and as finished too.
    static bool IsPlayable(int mapId);
    static bool IsFinish(int mapId);
    /// False while a video plays.
    bool PlayAdsense(int mapId);
    void MovieRewardCallback(RewardVideo::Status status);

    void OnStarted() override;

private:
    Routine AdPlay(std::shared_ptr<UserAdStatusData> spot);
    /// True when the video was watched to its end.
    RoutineOf<bool> Watch(int mapId);

    int m_NowPlayMapId = 0;
    bool m_AddBonus = false;
};
