#pragma once

#include "board/turn/BoardMessages.h"
#include "foundation/SingletonComponent.h"

class MapCharacterPiece;

/// Stands the characters of missions on their cities' stations. Of one character's missions, and of those on one
/// station, only the lowest id shows; the others wait behind it.
class MapCharacterController : public App::SingletonComponent<MapCharacterController>, public ISugorokuPartTurnEnd {
public:
    /// Queues a mission, unless it is queued or has its piece already.
    void SetNewMapCharacter(int missionId);
    /// Makes the queued pieces, and shows those that may be shown.
    void Initialize();
    void CheckAndCreateMapCharacter() { Initialize(); }
    /// Removes the pieces that were met.
    void OnTurnEnd() override;

    void SetInvisibleEnteringDecoPhace();
    void SetVisibleExitingDecoPhace();

    Ref<MapCharacterPiece> SearchMapCharacter(int missionId) const;
    bool IsMapCharacterOnPosition(App::Vector2i cell) const;
    int NumNowMapCharacter() const { return static_cast<int>(m_players.size()); }

    /// Plays the meeting with that mission's character, unless it has been met.
    Routine PlayTouchActionOf(int missionId);
    /// Plays the meetings on a cell that was reached by a jump, or where the rival ended the walk.
    Routine SearchAndPlayMapCharacterAction(App::Vector2i cell);

private:
    DESCRIBED;

    void CreateCharacter(int missionId);
    bool IsCanDisplayMapCharacter(const MapCharacterPiece& piece) const;
    void RefreshDisplay();

    Ref<Object> m_pieceObject;
    /// By mission id.
    std::map<int, Ref<MapCharacterPiece>> m_players;
    std::vector<int> m_NewMapCharacter;
    bool m_IsHiddenForDeco = false;
};
