#pragma once

#include "board/turn/calls/MultiGoalCalls.h"
#include "board/turn/calls/NetworkRequestGoalArrival.h"
#include "board/turn/grid/GridEvent.h"

/// A city's station. A walk that ends here may reach a destination; a tap opens the city's shop, and a hold tells
/// what arriving would pay.
class GridStationEvent : public GridEvent {
public:
    Routine Execute() override;
    Routine ExecuteNPC(Ref<CharacterPieceBase> characterPiece) override;
    Routine ExecuteTouch(bool isNowStop, float tapInterval) override;

private:
    int CityId() const { return m_gridData.eventParamId; }

    /// Whether the server has confirmed the arrival.
    RoutineOf<bool> ArriveAtMultiDestination();
    Routine StageMultiArrival(NWMultiGoalArrival::Response answer, std::vector<BonusList> bands, bool isUnread);
    /// Gives the shop item that the arrival has unlocked, or 0.
    RoutineOf<int> ArriveAtDestination();
    void RenewDestination();
    Routine Leave(int unlockItemId);

    void StartConfetti();
    void EndCelebration();
    Routine PlayJingle(std::string cue);
    void PlayJingleMulti();

    Routine OpenCityShopWindow(bool canBuy);
    Routine OpenArrivalMultiEffectWindow(int ranking);
    Routine OpenArrivalMultiBonusWindow(int ranking, std::vector<BonusList> bonus, int multipleBonus);
    Routine OpenArrivalEffectWindow(bool isMulti);
    /// Without a response the window shows no rewards.
    Routine OpenArrivalBonusWindow(std::optional<NWGoalArrival::Result> response, int oldNumTurn, bool isLevelUp);
    Routine OpenRankupWindow(NWGoalArrival::Result response, int numTurn);
    Routine OpenUnlockCityItemWindow(int unlockItemId);

    Ref<Object> m_Hanahubuki; ///< The confetti.
    bool m_isNowPlayJingle = false;
};
