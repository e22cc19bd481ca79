#pragma once

#include "board/scene/IGameSceneTask.h"
#include "board/scene/map/GridRoutes.h"
#include "board/turn/BoardMessages.h"

class PlayerPiece;

/// Lights the panels that a roll reaches, and walks the player's piece to the one that is chosen.
class GameSugorokuPlayerRouteMoveController : public Component,
                                              public IGameSceneTask,
                                              public ISugorokuDiceEventDecide,
                                              public ISugorokuLightOffGridForTutorial {
public:
    void Initialize(Ref<PlayerPiece> player);

    void OnDecide(const std::vector<int>& values) override;
    /// Offers the choice of an extra walk.
    void MoveSet(int diceValue);
    void OnLightOffGridForTutorial(App::Vector2i pos) override;

    /// False when the last roll reaches no panel, so that the turn must go on without a walk.
    bool HasChoice() const { return !m_CurrentRouteData.RouteList.empty(); }
    /// The panels that are lit.
    std::vector<GridPanel*> Choices() const;
    /// Takes a lit panel as the walk's end. False for any other, and while a walk is pending.
    bool SetSelectedPanel(GridPanel* panel);
    /// The walk to the chosen panel.
    Routine ExecuteUpdater() override;
    /// The piece's cell; (0, 0) without a piece.
    App::Vector2i GetPlayerPosition() const;

    /// An extra walk is being chosen or walked.
    bool IsMoveing = false;

private:
    void OfferRoutes(int steps);
    void DarkenHalfOfTheChoices();
    std::vector<App::Vector2i> CellsToSelectedPanel() const;

    Ref<PlayerPiece> m_PlayerPiece;
    Grid::GridRouteDataList m_CurrentRouteData;
    GridPanel* m_selectedPanel = nullptr;
};
