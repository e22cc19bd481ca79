#pragma once

#include "board/turn/BoardMessages.h"
#include "foundation/SingletonComponent.h"

class GridPanel;
class MapCharacterPiece;

/// Stands the characters of missions on their cities' stations. Of one character's missions, and of those on one
/// station, only the lowest id shows; the others wait behind it.
class MapCharacterController : public App::SingletonComponent<MapCharacterController>, public ISugorokuPartTurnEnd {
public:
    /// Queues a mission, unless it is queued or has its piece already.
    void SetNewMapCharacter(int missionId);
    /// Makes the queued pieces, and shows those that may be shown.
    void Initialize();
    /// At a turn start: makes the queued pieces, or brings forward one that another hid until it left.
    Routine CheckAndCreateMapCharacter();
    /// Removes the pieces that were met.
    void OnTurnEnd() override;

    void SetInvisibleEnteringDecoPhace();
    void SetVisibleExitingDecoPhace();

    Ref<MapCharacterPiece> SearchMapCharacter(int missionId) const;
    /// Counts only the pieces that are shown.
    bool IsMapCharacterOnPosition(App::Vector2i cell) const;
    bool IsMapCharacterOnPositionIgnoreVisible(App::Vector2i cell) const;
    int NumNowMapCharacter() const { return static_cast<int>(m_players.size()); }

    /// Plays the meeting with that mission's character, unless it has been met.
    Routine PlayTouchActionOf(int missionId);
    /// Plays the meetings on the panel that a jump reached.
    Routine SearchAndPlayMapCharacterActionForWarp(const GridPanel* panel);
    /// Plays the meetings on the cell where the rival ended the walk.
    Routine SearchAndPlayMapCharacterActionForRosamel(App::Vector2i cell);

private:
    DESCRIBED;

    void CreateMapCharacterImmediately(std::vector<int> ids);
    Routine CreateMapCharacter(std::vector<int> ids);
    void CreateCharacter(int missionId);
    bool IsCanDisplayMapCharacter(const MapCharacterPiece& piece) const;
    /// Whether a lower mission shows on the piece's cell.
    bool SearchMapCharacterInPosition(const MapCharacterPiece& piece) const;
    /// Shows each piece that may be shown, and hides each that may not.
    void SearchBehindCharacter();
    void DisplayCharacter(int missionId);
    void ShowAsPhaseAllows(MapCharacterPiece& piece) const;

    Ref<Object> m_pieceObject;
    /// By mission id.
    std::map<int, Ref<MapCharacterPiece>> m_players;
    std::vector<int> m_NewMapCharacter;
    bool m_IsHiddenForDeco = false;
};
