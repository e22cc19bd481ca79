#pragma once

#include "foundation/SingletonComponent.h"

/// The reward videos of the advert spots on the map.
class AdControlUtility : public App::SingletonComponent<AdControlUtility> {
public:
    static bool IsPlayable(int mapId);
    static void PlayAdsense(int mapId);
};
