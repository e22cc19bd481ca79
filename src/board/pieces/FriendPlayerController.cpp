/*
 * Keeps a piece on the board for other players and brings the set up to date at the end of each
 * turn. Initialize builds pieces from the stored board data, UpdateFriendListByTurn requests a
 * newer list, and OnTurnEnd applies the differences and refreshes what remains. Each piece shares
 * its record with the board data, so crossing counts written here are seen there too. Marks are
 * kept apart from the pieces, by user id, and have to be removed along with them.
 */
#include "board/pieces/FriendPlayerController.h"

#include "app/tutorial/TutorialManager.h"
#include "board/pieces/FriendListCalls.h"
#include "board/pieces/FriendPlayerPiece.h"
#include "board/pieces/PieceEffects.h"
#include "board/scene/GameSceneController.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/BoardStage.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/user/UserBoardData.h"
#include "engine/scene/Describe.h"
#include "engine/util/Format.h"
#include "foundation/DebugCommon.h"
#include "foundation/RandomValue.h"
#include "social/FriendPosDisplay.h"
#include "ui/screens/MenuUtilityObjects.h"

DESCRIBE(FriendPlayerController, Component) {
    FIELD(m_pieceObject);
    OPTIONAL_FIELD(m_FriendAppearEffect);
    OPTIONAL_FIELD(m_FriendDisappearEffect);
    FIELD(m_FriendMarkTemplate);
}

namespace {

// The crossing that reaches this count still gives points; later ones do not.
constexpr int RewardedCrossings = 5;
/// The others come and go in a quick burst or puff, so that the board does not wait on them.
constexpr PieceEffectPlay ComingAndGoing{.speed = 2};

/// Each outfit of ForceCordeSetup, but for the hat, the face and the two empty slots at the end that all share.
constexpr std::array<std::array<int, 6>, 6> TrialOutfits = {{
    {0, 0, 6000002, 6000004, 0, 0},
    {0, 6000010, 6000015, 0, 0, 6000023},
    {0, 6000024, 6000022, 0, 6000020, 0},
    {6000016, 0, 6000002, 6000011, 6000021, 6000025},
    {0, 0, 6000017, 6000018, 0, 6000026},
    {6000008, 0, 6000001, 6000003, 0, 0},
}};

} // namespace

void FriendPlayerController::Initialize() {
    CreateCharacterFromBoardData();
}

// On another player's map only that player's own piece stands.
void FriendPlayerController::CreateCharacterFromBoardData() {
    for (const auto& record : MyBoard().FriendDatas) {
        // Pieces and marks are found by user id, so a record without one gets no piece.
        if (!record || record->UserId.empty()) continue;
        if (BoardScene().IsNowMyMap() || record->UserId == BoardScene().NowLoadedUserId()) CreateCharacter(record);
    }
}

void FriendPlayerController::UpdateFriendListByTurn() {
    StartRoutine(LoadFriendListDataByTurnFromAPI());
}

// The turn does not wait: its end applies whichever list has arrived by then.
Routine FriendPlayerController::LoadFriendListDataByTurnFromAPI() {
    // The request's own Perther puts the list into the board data; here the result is only logged.
    const auto answer = co_await Call<NetworkRequestFriendListGetByTurn>();
    const int code = static_cast<int>(answer.result_code);
    DebugCommon::Log(Format("FriendListGetByTurn Result:{0}", code));
    DebugCommon::Log(answer ? "FriendListGetByTurn SUCCESS" : "FriendListGetByTurn ERROR");
}

void FriendPlayerController::MoveStartInit() {
    m_MoveEndCount = 0;
}

// Bound to each piece's OnMoveEnd, so it counts finished walks, not single steps.
void FriendPlayerController::OnMoveComplete(CharacterPieceBase&, bool) {
    ++m_MoveEndCount;
}

void FriendPlayerController::OnTurnEnd() {
    // During the tutorial no piece is added or removed, and only the directions are refreshed.
    if (!TutorialManager::Instance()->IsNowEnableTutorial()) {
        CheckAndCreateNewCharacter();
        CheckAndRemoveCharacter();
    }
    // Last, so that newly made pieces get a direction too and removed ones are no longer visited.
    RefleshFriendDirection();
}

void FriendPlayerController::SetAllActive(bool active) {
    for (const auto& piece : m_players) {
        piece->SetActive(active);
    }
}

std::vector<Ref<FriendPlayerPiece>> FriendPlayerController::GetFriend(App::Vector2i cell) const {
    // Works on a copy, so the caller can keep the result while m_players changes.
    auto pieces = m_players;
    std::erase_if(pieces, [cell](const auto& piece) { return piece->Position != cell; });
    return pieces;
}

FriendPlayerController::FriendStateFlag FriendPlayerController::GetFriendStateFlag(const std::string& userId) {
    using enum FriendStateFlag;
    const auto piece = FindPiece(userId);
    if (!piece) return None;
    UserBoardFriendData& record = *piece->GetUserData();
    // Reads and sets the turn's mark in one step: a second crossing in the same turn returns None
    // and is not counted.
    if (std::exchange(record.IsPassedInTurn, true)) return None;
    if (record.IsPassed || record.PassedCount >= RewardedCrossings)
        return record.IsFriend ? FriendPassed : NotFriendPassed;
    // The count rises first. Crossings 1 to 4 leave IsPassed false and the fifth sets it, yet all
    // five return Friend or NotFriend; the sixth is caught by the test above.
    record.IsPassed = ++record.PassedCount == RewardedCrossings;
    return record.IsFriend ? Friend : NotFriend;
}

bool FriendPlayerController::GetIsFriend(const std::string& userId) const {
    const auto piece = FindPiece(userId);
    return piece && piece->GetUserData()->IsFriend;
}

bool FriendPlayerController::GetIsPassed(const std::string& userId) const {
    const auto piece = FindPiece(userId);
    return piece && piece->GetUserData()->IsPassed;
}

bool FriendPlayerController::IsMoveEnd() const {
    // With no pieces this is true at once. The comparison is one that handles the signed count and
    // the unsigned size correctly.
    return std::cmp_greater_equal(m_MoveEndCount, m_players.size());
}

Ref<FriendPlayerPiece> FriendPlayerController::FindPiece(const std::string& userId) const {
    // Reads each piece's record without a test, which holds because CreateCharacter sets the
    // record before adding the piece.
    for (const auto& piece : m_players) {
        if (piece->GetUserData()->UserId == userId) return piece;
    }
    return {};
}

void FriendPlayerController::CreateCharacter(const std::shared_ptr<UserBoardFriendData>& record) {
    const GridPanel* panel = PanelAt(record->Position);
    // A player on a missing panel or in a region that is still closed gets no piece, though the
    // record stays in the board data.
    if (!panel || !MyBoard().IsAreaOpened(panel->Data()->Region)) return;
    const Ref<Object> object = Instantiate(m_pieceObject, Field().FieldRoot());
    object->SetName("FriendCharacter_" + record->UserId);
    const Ref<FriendPlayerPiece> piece = object->Get<FriendPlayerPiece>();
    piece->Initialize(*panel);
    piece->SetUserData(record);
    piece->OnMoveEnd = {this,
                        [this](CharacterPieceBase& moved, bool isForceStop) { OnMoveComplete(moved, isForceStop); }};
    // The mark finds its target by user id each time, so it can be made before the piece joins
    // m_players.
    if (record->IsFriend) DisplayFriendMarkHeaderFooter(record->UserId);
    StartRoutine(DisplayFriendAppearEffect(object, record->UserId));
    m_players.push_back(piece);
}

Routine FriendPlayerController::DisplayFriendAppearEffect(Ref<Object> target, std::string userId) {
    if (!target || userId.empty()) co_return;
    // Played under the piece's parent rather than the piece, so the effect does not move or vanish
    // with it.
    co_await PlayPieceEffect(m_FriendAppearEffect, target->Parent(), target->LocalPosition(), ComingAndGoing);
}

Routine FriendPlayerController::DisplayFriendDisappearEffect(Ref<Object> target) {
    co_await PlayPieceEffect(m_FriendDisappearEffect, target->Parent(), target->LocalPosition(), ComingAndGoing);
}

std::array<int, 10> FriendPlayerController::ForceCordeSetup() {
    const auto& outfit = TrialOutfits[App::RandomValue::Range(0, static_cast<int>(TrialOutfits.size()))];
    // The six values fill the second slot and the fourth to eighth. The first row gives 6000005,
    // 0, 6000013, 0, 6000002, 6000004 and then four zeros.
    return {6000005, outfit[0], 6000013, outfit[1], outfit[2], outfit[3], outfit[4], outfit[5], 0, 0};
}

void FriendPlayerController::DisplayFriendMarkHeaderFooter(const std::string& userId) {
    const auto& hud = GameMenuController::Instance();
    // A player has at most one mark, so a repeated call changes nothing. Without the head-up
    // display no mark is made.
    if (!hud || m_FriendMarks.contains(userId)) return;
    const Ref<Object> object = MenuUtility::CreateObject(m_FriendMarkTemplate, hud->FriendMarkRoot());
    if (!object) return;
    const Ref<FriendPosDisplay> mark = object->Get<FriendPosDisplay>();
    mark->TargetPos2DCallback = [](const std::string& id) {
        return GameCameraControllerUtil::GetPlayerOverheadScreenPosition(id);
    };
    mark->TargetRemoveCallback = &FriendPlayerController::RemoveCheck;
    mark->MapCameraSizeCallBack = [] {
        const auto& camera = GameCameraController::Instance();
        // Falls back to a size of 1 while there is no camera.
        return camera ? camera->GetOrthographicSizeNormalized() : 1.0f;
    };
    mark->UserID = userId;
    // Opened only after the callbacks and the user id are in place, since the mark depends on them
    // to follow its piece.
    mark->Open();
    object->SetActive(true);
    m_FriendMarks[userId] = mark;
}

void FriendPlayerController::RemoveCharacter(const UserBoardFriendData& record) {
    const auto piece = FindPiece(record.UserId);
    if (!piece) return;
    // Started before the piece is destroyed, because the effect takes its parent and position from
    // it.
    StartRoutine(DisplayFriendDisappearEffect(piece->GetObject()));
    // The local reference is a copy, so the piece can still be reached after it leaves the list.
    std::erase(m_players, piece);
    piece->GetObject().Destroy();
    // Only friends are given marks on creation, so finding none is normal. The entry is erased as
    // well, or a returning friend would get no new mark.
    if (const auto mark = m_FriendMarks.find(record.UserId); mark != m_FriendMarks.end()) {
        if (mark->second) mark->second->GetObject().Destroy();
        m_FriendMarks.erase(mark);
    }
}

void FriendPlayerController::CheckAndCreateNewCharacter() {
    for (const auto& record : MyBoard().CheckAddFriendData()) {
        // A piece is made only when the board data accepts the record, which keeps the two in
        // step.
        if (MyBoard().AddFriendDataFromAPI(record)) CreateCharacter(record);
    }
}

void FriendPlayerController::CheckAndRemoveCharacter() {
    for (const auto& record : MyBoard().CheckRemoveFriendData()) {
        // The same rule in reverse: the piece goes only if the board data let go of the record.
        if (MyBoard().RemoveFriendDataFromAPI(record)) RemoveCharacter(*record);
    }
}

void FriendPlayerController::RefleshFriendDirection() {
    for (const auto& piece : m_players) {
        const auto listed = MyBoard().SearchFriendDataFromSerial(piece->GetUserData()->Serial);
        // A piece whose serial is not in the list keeps its direction and its passed state.
        if (!listed) continue;
        piece->SetNextDirection(listed->Position);
        // The list's value replaces the local one, but PassedCount stays. After five counted
        // crossings GetFriendStateFlag still answers with a Passed flag, because it tests the
        // count as well.
        piece->GetUserData()->IsPassed = listed->IsPassed;
    }
}
