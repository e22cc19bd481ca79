#pragma once

#include "board/scene/IGameSceneTask.h"
#include "foundation/Engine.h"

/// Before the roll, shows on the map what has changed about the destinations since the last turn.
class GameSugorokuPartDistinationInfo : public Component, public IGameSceneTask {
public:
    Routine ExecuteUpdater() override;

    /// Adds to the destinations that are still to be presented.
    void SetNewDistination(const std::vector<int>& newDist);
    void SetMultiNewDistination(std::vector<int> cities) { m_newMultiDistination = std::move(cities); }
    void SetMultidDeleteDistination(std::vector<int> cities) { m_deleteMultiDistination = std::move(cities); }

    /// Marks each city and introduces it with its window.
    Routine OpenNewDestination(std::vector<int> newDistination);

private:
    Routine CloseMultiEvent(std::vector<int> cities, std::vector<int> presentedNext);
    Routine OpenMultiEvent(std::vector<int> cities);

    std::vector<int> m_newDistination;
    std::vector<int> m_newMultiDistination;
    std::vector<int> m_deleteMultiDistination;
};
