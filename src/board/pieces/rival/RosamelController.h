#pragma once

#include "board/turn/BoardMessages.h"
#include "foundation/SingletonComponent.h"

#include <deque>

class RosamelPiece;

/// Owns the rival: decides when and where it appears, plans its chase, counts its turns, and removes it.
class RosamelController : public App::SingletonComponent<RosamelController>, public ISugorokuPartTurnEnd {
public:
    /// Puts the rival back on its cell when the server says that it is out.
    void Initialize();
    /// Where the board's load could not read the rival, reads him again, and puts him where the server says.
    Routine ReadAgainIfUnread();
    void OnTurnEnd() override;
    void CreateCharacterForTutorial(const GridPanel& panel) { CreateCharacter(panel); }

    void SetActive(bool active);
    bool IsActive() const;
    bool IsOnRosamel(const GridPanel* panel, bool = true) const;
    /// It is neither arriving nor leaving.
    bool IsOnBoardRosamel() const;
    bool IsOnBoardRosamelWithinArrival() const;
    void ReportRosamelMapPosition() const;
    void SetPlayerCurrentPosition(App::Vector2i cell) { m_CurrentPlayerPosition = cell; }

    /// Plans the chase towards the player. False when the player is out of reach.
    bool SetRosamelRoute();
    void EnqueueRouteData(const std::vector<App::Vector2i>& cells);
    /// Up to `size` cells of the chase, never past the player.
    std::vector<App::Vector2i> DequeueRouteData(int size);
    /// The contact that the player's walk starts; it ends with the rival's exit.
    Routine ExecuteEvent(bool isPlayer, Vec2 dir);
    Routine ForceExit(bool isFarAwayAction);
    bool ForceExitWait() const { return m_ExitExecute; }
    /// Destroys the piece, forgets the chase and starts the count of the turns away afresh.
    void ResetRouteData();

    int playerLeftTurn() const;
    int npcLeftTurn() const;

private:
    DESCRIBED;

    void PlaceAsRead();
    /// Lets the rival appear once it has been away long enough.
    void CheckAndCreateOrDestroyCharacter();
    const GridPanel* ChooseAppearancePanel() const;
    void CreateCharacter(const GridPanel& panel);
    void OnPlayerMoveComplete();

    Ref<Object> m_RosamelPieceObject;
    Ref<RosamelPiece> m_Npc;
    /// The cells that the rival will walk, the next one first.
    std::deque<App::Vector2i> m_PlayerMoveHistory;
    App::Vector2i m_CurrentPlayerPosition;
    bool m_ExitExecute = false;
};
