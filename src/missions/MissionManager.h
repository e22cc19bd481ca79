#pragma once

#include "data/defs/MissionDefs.h"
#include "foundation/SingletonComponent.h"

/// Opens missions, counts what the player does towards them, and clears them.
class MissionManager : public App::SingletonComponent<MissionManager> {
public:
    void OpenCheck();
    bool IsMissionUpdating() const;
    void AddCount_Cloth(int masterId);
    void Initialize();
    void AddCount_Get_Delay(MissionDefs::ItemType type, int masterId, int count);
    void UpdateMissionBadge();
    Routine LimitedEventStartup();
    int GetBaseValue(int missionId) const;
    void AddCount_Get(MissionDefs::ItemType type, int masterId, int count);
    void AddCount_Use(MissionDefs::ItemType type, int masterId, int count);
    void AddCount_Arrive(int cityId);
    void AddCount_ArriveMulti(int cityId);
    void AddCount_Stop(int cityId);
    void AddCount_Buy(MissionDefs::ItemType type, int masterId, int count);
    void AddCount_DiceShrow();
    void SetCount_Custom(int type, int count);
    bool IsMissionRegisting() const;
    void AchievementCheck();
};
