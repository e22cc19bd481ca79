#pragma once

#include "foundation/SingletonComponent.h"

/// Opens missions, counts what the player does towards them, and clears them.
class MissionManager : public App::SingletonComponent<MissionManager> {
public:
    void OpenCheck();
    void AddCount_Cloth(int masterId);
    void Initialize();
    void UpdateMissionBadge();
    Routine LimitedEventStartup();
};
