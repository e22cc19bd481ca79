/*
 * Keeps at most one rival piece and the schedule around it. The piece comes back from the profile
 * when the board is set up, or appears at a turn's end once enough turns have passed without it.
 * While it is out, it asks here for the next cells of its chase, and its finished move advances
 * the turn. m_Npc is null while no rival exists, and the profile holds two counts, turns hidden
 * and turns on the board. Contact with the player, a forced exit and a failed creation all end in
 * ResetRouteData, which clears the piece, its board record and both counts together.
 */
#include "board/pieces/rival/RosamelController.h"

#include "board/pieces/rival/RosamelPiece.h"
#include "board/pieces/rival/RosamelRules.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "foundation/RandomValue.h"
#include "net/login/NetworkRequestGameDataLoad.h"

DESCRIBE(RosamelController, Component) {
    FIELD(m_RosamelPieceObject);
}

using namespace RosamelRules;

void RosamelController::Initialize() {
    m_CurrentPlayerPosition = Turn().PlayerPosition();
    // A record left here would make the new piece take itself for a restored one and stand on the
    // old cell, so it goes before anything is placed.
    MyBoard().RemoveNpcData(CharacterId);
    // A rival whom the board's load could not read is placed once he is read again.
    if (!MyProfile().m_IsRosamelUnread) PlaceAsRead();
}

void RosamelController::PlaceAsRead() {
    UserProfileData& profile = MyProfile();
    const GridPanel* panel = profile.m_RosamelAppearance ? PanelAt(App::FromMapId(profile.m_RosamelPosition)) : nullptr;
    // Kept aside because CreateCharacter sets the count to 0; it is written back below. Without a
    // panel to stand on, the count becomes 0.
    const int turnsOnBoard = panel ? profile.m_RosamelAppearTurn : 0;
    if (panel) {
        // The record has to exist before the piece does: RosamelPiece::Initialize finds it and
        // skips the arrival scene and its report to the server.
        MyBoard().AddNpcData(panel->Cell(), CharacterId);
        CreateCharacter(*panel);
    }
    profile.m_RosamelAppearTurn = turnsOnBoard;
}

// He is not the point of the turn, so his read goes quietly: an answer that cannot say where he is leaves him to the
// next turn's end.
Routine RosamelController::ReadAgainIfUnread() {
    if (!MyProfile().m_IsRosamelUnread) co_return;
    const auto request = std::make_shared<NetworkRequestRivalGet>();
    request->m_ErrorHandling = ErrorHandling::Retry;
    co_await Send(request);
    if (request->response()) PlaceAsRead();
}

void RosamelController::OnTurnEnd() {
    // Until he is read again, the device neither makes up a rival of its own nor counts his turns away.
    if (MyProfile().m_IsRosamelUnread) return;
    CheckAndCreateOrDestroyCharacter();
    // Counted after the check, so the check sees only earlier turn ends. If AppearPlayerLeftTurn
    // were 5, a count fresh from 0 would pass at the sixth turn end. It also runs on while the
    // rival is out, until ResetRouteData zeroes it.
    if (MyProfile().m_UserLevel >= AppearPlayerLevel) ++MyProfile().m_RosamelHideTurn;
}

void RosamelController::CheckAndCreateOrDestroyCharacter() {
    if (m_Npc || playerLeftTurn() < AppearPlayerLeftTurn || MyProfile().m_UserLevel < AppearPlayerLevel) return;
    if (const GridPanel* panel = ChooseAppearancePanel()) CreateCharacter(*panel);
}

void RosamelController::SetActive(bool active) {
    if (m_Npc) m_Npc->SetActive(active);
}

bool RosamelController::IsActive() const {
    return m_Npc && m_Npc->GetObject().IsActive();
}

bool RosamelController::IsOnRosamel(const GridPanel* panel, bool) const {
    // IsOnBoardRosamel must come before the position, as it is what rules out a null piece.
    return panel && IsOnBoardRosamel() && m_Npc->Position == panel->Cell();
}

bool RosamelController::IsOnBoardRosamel() const {
    return m_Npc && m_Npc->IsVisible();
}

bool RosamelController::IsOnBoardRosamelWithinArrival() const {
    return m_Npc && m_Npc->IsVisibleWithinArrival();
}

void RosamelController::ReportRosamelMapPosition() const {
    if (m_Npc) Turn().Meetings().ReportRosamelState(m_Npc->Position);
}

// Needs a rival on the board, since it reads his position without a check. The route is searched
// from the player to the rival and then reversed, which puts the rival's next step first.
bool RosamelController::SetRosamelRoute() {
    auto route =
        Field().SearchTargetRouteData(PanelAt(m_CurrentPlayerPosition), PanelAt(m_Npc->Position), ExistDistance);
    // Returning before the clear leaves the previous plan as it was.
    if (!route) return false;
    std::ranges::reverse(*route);
    m_PlayerMoveHistory.clear();
    EnqueueRouteData(*route);
    return true;
}

void RosamelController::EnqueueRouteData(const std::vector<App::Vector2i>& cells) {
    m_PlayerMoveHistory.insert(m_PlayerMoveHistory.end(), cells.begin(), cells.end());
}

// Takes cells off the front of the plan. With size 3, a plan of A, B, C, D and the player on B, it
// returns A and B and leaves C and D. A size of 0 or less gives an empty list.
std::vector<App::Vector2i> RosamelController::DequeueRouteData(int size) {
    std::vector<App::Vector2i> cells;
    while (std::cmp_less(cells.size(), size) && !m_PlayerMoveHistory.empty()) {
        cells.push_back(m_PlayerMoveHistory.front());
        m_PlayerMoveHistory.pop_front();
        if (cells.back() == m_CurrentPlayerPosition) break;
    }
    return cells;
}

Routine RosamelController::ExecuteEvent(bool isPlayer, Vec2 dir) {
    if (!m_Npc) co_return;
    // Only the player's contact ends the rival's stay. Anyone else is knocked over and helped up,
    // and the rival keeps his place and his counts.
    if (isPlayer) {
        co_await m_Npc->PlayContact(true, dir);
        // Must wait for PlayContact to finish, because it destroys the piece that the contact runs
        // on.
        ResetRouteData();
    } else {
        co_await m_Npc->PlayCrash(dir);
        m_Npc->PlayRecover();
    }
}

Routine RosamelController::ForceExit(bool isFarAwayAction) {
    using enum RosamelPiece::ReturnPattern;
    // The guard lives to the end of the routine, so ForceExitWait covers the reset as well as the
    // farewell.
    const Guard leaving = Hold(m_ExitExecute);
    if (m_Npc) co_await m_Npc->PlayExit(isFarAwayAction ? leave : goal);
    ResetRouteData();
}

void RosamelController::ResetRouteData() {
    // m_Npc is emptied before the object is destroyed, so the controller no longer points to a
    // piece on its way out.
    if (const auto piece = std::exchange(m_Npc, nullptr)) piece->GetObject().Destroy();
    m_PlayerMoveHistory = {m_CurrentPlayerPosition};
    MyBoard().RemoveNpcData(CharacterId);
    MyProfile().m_RosamelHideTurn = 0;
    MyProfile().m_RosamelAppearTurn = 0;
}

int RosamelController::playerLeftTurn() const {
    return MyProfile().m_RosamelHideTurn;
}

int RosamelController::npcLeftTurn() const {
    return MyProfile().m_RosamelAppearTurn;
}

// One of the panels that are StartDistance steps away by the shortest way.
const GridPanel* RosamelController::ChooseAppearancePanel() const {
    const App::Vector2i player = m_CurrentPlayerPosition;
    // These walks may wind, so the last panel of one can lie closer to the player than the number
    // of steps walked.
    const auto walks = Field().CheckRouteData(player.x, player.y, StartDistance, GridPanel::ReserveTypes::NPC);
    if (!walks) return nullptr;
    std::vector<const GridPanel*> candidates;
    for (const auto& walk : walks->RouteList) {
        const auto way = Field().SearchTargetRouteData(PanelAt(player), walk.TailGridPanel, StartDistance + 1);
        if (!way) return nullptr;
        // If StartDistance were 6, a six-step walk round a loop that ends two steps away would
        // have a way of size 2 and be dropped.
        if (way->size() >= StartDistance) candidates.push_back(walk.TailGridPanel);
    }
    return candidates.empty() ? nullptr : candidates[App::RandomValue::Range(0, static_cast<int>(candidates.size()))];
}

void RosamelController::CreateCharacter(const GridPanel& panel) {
    // A second call leaves the existing rival and his counts alone.
    if (m_Npc) return;
    const Ref<Object> object = Instantiate(m_RosamelPieceObject, Field().FieldRoot());
    object->SetName("Rosamel");
    m_Npc = object->Get<RosamelPiece>();
    // Attached before Initialize, so the handler is in place before the piece can make a move.
    m_Npc->OnMoveEnd = {this, [this](CharacterPieceBase&, bool) { OnPlayerMoveComplete(); }};
    m_Npc->Initialize(panel);
    MyProfile().m_RosamelAppearTurn = 0;
    // Initialize returns early when it finds no model for the character; a piece left uncreated is
    // removed again at once.
    if (!m_Npc->IsCreated()) ResetRouteData();
}

void RosamelController::OnPlayerMoveComplete() {
    // The profile's count sets the badge price and the length of the chase; the board record keeps
    // its own count in step.
    ++MyProfile().m_RosamelAppearTurn;
    if (const auto record = MyBoard().GetNpcData(CharacterId)) ++record->NowTurn;
    Turn().NextState(GameSugorokuPartController::State::NPCMoveEnd);
}
