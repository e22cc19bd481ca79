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
    if (!FieldMapController::isExist() || !Field().IsInitialized()) return;
    for (const int missionId : std::exchange(m_NewMapCharacter, {})) {
        CreateCharacter(missionId);
    }
    RefreshDisplay();
}

void MapCharacterController::OnTurnEnd() {
    std::erase_if(m_players, [](const auto& entry) {
        if (entry.second->GetRequested()) entry.second->GetObject().Destroy();
        return entry.second->GetRequested();
    });
}

void MapCharacterController::SetInvisibleEnteringDecoPhace() {
    m_IsHiddenForDeco = true;
    RefreshDisplay();
}

void MapCharacterController::SetVisibleExitingDecoPhace() {
    m_IsHiddenForDeco = false;
    RefreshDisplay();
}

Ref<MapCharacterPiece> MapCharacterController::SearchMapCharacter(int missionId) const {
    return m_players.contains(missionId) ? m_players.at(missionId) : nullptr;
}

bool MapCharacterController::IsMapCharacterOnPosition(App::Vector2i cell) const {
    return std::ranges::any_of(
        m_players, [cell](const auto& entry) { return entry.second->GetVisible() && entry.second->Position == cell; });
}

Routine MapCharacterController::PlayTouchActionOf(int missionId) {
    const auto piece = SearchMapCharacter(missionId);
    if (piece && piece->GetVisible() && !piece->GetRequested()) co_await piece->PlayTouchAction();
}

Routine MapCharacterController::SearchAndPlayMapCharacterAction(App::Vector2i cell) {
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
    m_players[missionId]->SetUp(*station, *mission);
}

// A lower mission of the same character comes first even while it is hidden; one on the same cell only while it shows.
bool MapCharacterController::IsCanDisplayMapCharacter(const MapCharacterPiece& piece) const {
    return std::none_of(m_players.begin(), m_players.find(piece.GetMissionId()), [&piece](const auto& entry) {
        const MapCharacterPiece& lower = *entry.second;
        return lower.GetCharacterId() == piece.GetCharacterId() ||
               (lower.GetVisible() && lower.Position == piece.Position);
    });
}

void MapCharacterController::RefreshDisplay() {
    for (const auto& [missionId, piece] : m_players) {
        piece->SetVisible(IsCanDisplayMapCharacter(*piece));
        piece->SetActive(piece->GetVisible() && !m_IsHiddenForDeco);
    }
}
