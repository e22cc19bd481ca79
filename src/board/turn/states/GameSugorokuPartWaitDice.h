#pragma once

#include "board/scene/IGameSceneTask.h"
#include "board/turn/BoardMessages.h"

/// The turn waits for the roll, and meanwhile answers whatever else the player does on the board. Only a throw and a
/// warp leave this state.
class GameSugorokuPartWaitDice : public Component,
                                 public IGameSceneTask,
                                 public ISugorokuDiceEventShot,
                                 public ISugorokuSelectGridHandler,
                                 public ISugorokuTapGridHandler,
                                 public ISugorokuSelectUseItemEvent,
                                 public ISugorokuSelectUseWarpItemEvent,
                                 public ISugorokuAreaOpenEvent,
                                 public ISugorokuDistinationShuffle,
                                 public IAppReviewInvite {
public:
    Routine ExecuteUpdater() override;

    void OnShot() override;
    void OnSelectGrid(GridPanel* panel, float tapInterval) override;
    void OnTapGrid(Ref<GridPanelButton> panelButton, float tapInterval) override;
    void OnUseItem(const MasterData::MasterBoardItemData& itemData) override;
    void OnUseWarpItem(const SelectCityData& selectCityData) override;
    void OnAreaOpen(int areaLevel, const std::vector<int>& newDist) override;
    void OnDistinationShuffle() override;
    void OnAppReviewInvite() override;
};
