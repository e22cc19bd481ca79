/*
 * Keeps one piece for each mission in a map sorted by mission id, and settles which of them may
 * show. Missions are queued first and turned into pieces as a batch once the field is ready; a
 * pass over the whole map then hides the pieces that stand behind a lower id and brings the others
 * forward. A piece's visible flag takes part in those rules, while the decoration phase only
 * switches objects off on top of it. A piece that was met stays in the map until the turn ends.
 */
#include "board/pieces/MapCharacterController.h"

#include "board/pieces/MapCharacterPiece.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/BoardStage.h"
#include "data/master/MasterDataManager.h"
#include "engine/scene/Describe.h"

DESCRIBE(MapCharacterController, Component) {
    FIELD(m_pieceObject);
}

void MapCharacterController::SetNewMapCharacter(int missionId) {
    if (m_players.contains(missionId) || std::ranges::count(m_NewMapCharacter, missionId) > 0) return;
    m_NewMapCharacter.push_back(missionId);
}

void MapCharacterController::Initialize() {
    CreateMapCharacterImmediately(m_NewMapCharacter);
}

Routine MapCharacterController::CheckAndCreateMapCharacter() {
    if (m_NewMapCharacter.empty()) {
        SearchBehindCharacter();
        co_return;
    }
    co_await CreateMapCharacter(m_NewMapCharacter);
}

// The ids come by value because callers pass m_NewMapCharacter itself, which is trimmed at the end
// while the ids are still being compared.
void MapCharacterController::CreateMapCharacterImmediately(std::vector<int> ids) {
    // Before the field is ready nothing is taken from the queue, so a later call can still make
    // the pieces.
    if (!FieldMapController::isExist() || !Field().IsInitialized() || ids.empty()) return;
    for (const int missionId : ids) {
        CreateCharacter(missionId);
    }
    SearchBehindCharacter();
    // An id leaves the queue even when CreateCharacter found no station for it, so it is not tried
    // again each turn.
    std::erase_if(m_NewMapCharacter, [&ids](int missionId) { return std::ranges::count(ids, missionId) > 0; });
}

Routine MapCharacterController::CreateMapCharacter(std::vector<int> ids) {
    CreateMapCharacterImmediately(std::move(ids));
    co_await NextFrame();
}

void MapCharacterController::OnTurnEnd() {
    std::erase_if(m_players, [](const auto& entry) {
        // Object and entry go together, because the other passes over the map use its pieces
        // without checking them.
        if (entry.second->GetRequested()) entry.second->GetObject().Destroy();
        return entry.second->GetRequested();
    });
}

void MapCharacterController::SetInvisibleEnteringDecoPhace() {
    // The flag has to change before the loop, since ShowAsPhaseAllows reads it. The visible flags
    // stay as they are, so leaving the phase restores the same pieces.
    m_IsHiddenForDeco = true;
    for (const auto& [missionId, piece] : m_players) {
        ShowAsPhaseAllows(*piece);
    }
}

void MapCharacterController::SetVisibleExitingDecoPhace() {
    m_IsHiddenForDeco = false;
    for (const auto& [missionId, piece] : m_players) {
        ShowAsPhaseAllows(*piece);
    }
}

Ref<MapCharacterPiece> MapCharacterController::SearchMapCharacter(int missionId) const {
    return m_players.contains(missionId) ? m_players.at(missionId) : nullptr;
}

bool MapCharacterController::IsMapCharacterOnPosition(App::Vector2i cell) const {
    return std::ranges::any_of(
        m_players, [cell](const auto& entry) { return entry.second->GetVisible() && entry.second->Position == cell; });
}

bool MapCharacterController::IsMapCharacterOnPositionIgnoreVisible(App::Vector2i cell) const {
    return std::ranges::any_of(m_players, [cell](const auto& entry) { return entry.second->Position == cell; });
}

Routine MapCharacterController::PlayTouchActionOf(int missionId) {
    const auto piece = SearchMapCharacter(missionId);
    // A hidden piece cannot be met, and one already met is not played again while it waits for the
    // turn's end.
    if (piece && piece->GetVisible() && !piece->GetRequested()) co_await piece->PlayTouchAction();
}

Routine MapCharacterController::SearchAndPlayMapCharacterActionForWarp(const GridPanel* panel) {
    if (panel) co_await SearchAndPlayMapCharacterActionForRosamel(panel->Cell());
}

Routine MapCharacterController::SearchAndPlayMapCharacterActionForRosamel(App::Vector2i cell) {
    // The loop runs over a copy, because m_players may change while a meeting is awaited.
    // PlayTouchActionOf looks the id up again in the real map, so a mission removed meanwhile is
    // passed over.
    for (const auto& [missionId, piece] : std::map(m_players)) {
        if (piece && piece->Position == cell) co_await PlayTouchActionOf(missionId);
    }
}

void MapCharacterController::CreateCharacter(int missionId) {
    const auto* mission = Master().GetMasterMissionData(missionId);
    const GridPanel* station =
        mission && mission->AppearCityID >= 1 ? Field().SearchStationGrid(mission->AppearCityID) : nullptr;
    if (!station) return;
    const Ref<Object> object = Instantiate(m_pieceObject, Field().FieldRoot());
    object->SetName("MapCharacter_" + std::to_string(missionId));
    m_players[missionId] = object->Get<MapCharacterPiece>();
    // The new piece still counts as not visible here; the pass after the batch decides whether it
    // shows.
    m_players[missionId]->SetUp(*station, *mission);
}

// A lower mission of the same character comes first even while it is hidden.
bool MapCharacterController::IsCanDisplayMapCharacter(const MapCharacterPiece& piece) const {
    // The range holds only the ids below the piece's own, which relies on the map's order. If
    // missions 3 and 8 have the same character, 8 finds 3 and must wait, while 3 finds nothing.
    const bool isBehindItself =
        std::any_of(m_players.begin(), m_players.find(piece.GetMissionId()),
                    [&piece](const auto& entry) { return entry.second->GetCharacterId() == piece.GetCharacterId(); });
    return !isBehindItself && !SearchMapCharacterInPosition(piece);
}

bool MapCharacterController::SearchMapCharacterInPosition(const MapCharacterPiece& piece) const {
    // Unlike the check by character, this one counts only lower pieces that are visible, so a
    // hidden one does not block its cell.
    return std::any_of(m_players.begin(), m_players.find(piece.GetMissionId()), [&piece](const auto& entry) {
        return entry.second->GetVisible() && entry.second->Position == piece.Position;
    });
}

void MapCharacterController::SearchBehindCharacter() {
    // Going up by id matters: the lower pieces are settled before a higher one is judged. With 3
    // and 6 on one cell, 3 is shown first, and 6 then finds it visible and stays hidden.
    for (const auto& [missionId, piece] : m_players) {
        if (!IsCanDisplayMapCharacter(*piece)) {
            piece->SetVisible(false);
            // SetVisible changes only the flag, so the object has to be switched separately.
            ShowAsPhaseAllows(*piece);
        } else if (!piece->GetVisible()) {
            DisplayCharacter(missionId);
        }
    }
}

// Reporting the cell makes the piece one that this turn's walk can meet.
void MapCharacterController::DisplayCharacter(int missionId) {
    const auto piece = SearchMapCharacter(missionId);
    if (!piece) return;
    piece->SetVisible(true);
    ShowAsPhaseAllows(*piece);
}

void MapCharacterController::ShowAsPhaseAllows(MapCharacterPiece& piece) const {
    piece.SetActive(piece.GetVisible() && !m_IsHiddenForDeco);
}
