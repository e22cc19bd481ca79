#pragma once

#include "board/scene/IGameSceneTask.h"
#include "board/turn/BoardMessages.h"

// The states of a turn between the throw and the end of the walk.

/// The dice are in the air.
class GameSugorokuPartShotDice : public Component, public IGameSceneTask, public ISugorokuDiceEventDecide {
public:
    Routine ExecuteUpdater() override;
    void OnDecide(const std::vector<int>& values) override;
};

/// The player chooses one of the lit panels.
class GameSugorokuPartSelectGrid : public Component, public IGameSceneTask, public ISugorokuSelectGridHandler {
public:
    Routine ExecuteUpdater() override;
    void OnSelectGrid(GridPanel* panel, float tapInterval) override;
};

/// Everybody walks, and then the friends who reached a multi-destination are shown.
class GameSugorokuPartPlayerMove : public Component, public IGameSceneTask, public IFriendArrivedMultiDistination {
public:
    Routine ExecuteUpdater() override;
    void OnFriendArrivedMultiDist(Ref<CharacterPieceBase> character, App::Vector2i pos) override;

private:
    struct FriendArrivedData {
        Ref<CharacterPieceBase> m_characterPiece;
        App::Vector2i m_panelPos;
    };

    Routine PlayFriendArrivedAll();
    Routine FriendArrived(FriendArrivedData data);

    std::vector<FriendArrivedData> m_arrivedFriend;
};

/// The choice and the walk of the extra steps that a lucky card grants.
class GameSugorokuPartPlayerExtMove : public Component, public IGameSceneTask, public ISugorokuSelectGridHandler {
public:
    Routine ExecuteUpdater() override;
    void OnSelectGrid(GridPanel* panel, float tapInterval) override;
};
