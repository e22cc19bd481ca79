#pragma once

#include "board/pieces/CharacterPieceBase.h"
#include "board/turn/BoardMessages.h"

namespace MasterData {
struct MasterMissionData;
} // namespace MasterData

/// A character that waits beside a station, either to offer its mission or to be found for a running one.
class MapCharacterPiece : public CharacterPieceBase, public IMoveMapCharacterEvent {
public:
    void SetUp(const GridPanel& station, const MasterData::MasterMissionData& mission);

    /// Tells the turn where it stands.
    void OnMapCharacterMove() override;
    /// The meeting, at the end of which the character is gone.
    Routine PlayTouchAction();

    int GetMissionId() const { return m_MissionId; }
    int GetCharacterId() const { return m_CharacterId; }
    bool GetVisible() const { return m_IsAppear; }
    void SetVisible(bool visible);
    /// It has been met.
    bool GetRequested() const { return m_IsRequested; }
    bool GetIsRequestMission() const { return m_IsRequestMission; }

private:
    DESCRIBED;

    Routine OfferMission();
    Routine DisplayMapCharacterDisappearEffect();
    RoutineOf<bool> RegisterMission();

    Ref<Object> m_MapCharacterDisappearEffect;
    /// Holds the body, beside the station.
    Ref<Object> m_Stand;
    int m_MissionId = 0;
    int m_CharacterId = 0;
    int m_StoryId = 0;
    bool m_IsAppear = false;
    bool m_IsRequested = false;
    bool m_IsRequestMission = false;
};
