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
#include "social/FriendPosDisplay.h"
#include "ui/screens/MenuUtilityObjects.h"

DESCRIBE(FriendPlayerController, Component) {
    FIELD(m_pieceObject);
    OPTIONAL_FIELD(m_FriendAppearEffect);
    OPTIONAL_FIELD(m_FriendDisappearEffect);
    FIELD(m_FriendMarkTemplate);
}

namespace {

constexpr int RewardedCrossings = 5;

} // namespace

void FriendPlayerController::Initialize() {
    for (const auto& record : MyBoard().FriendDatas) {
        if (!record || record->UserId.empty()) continue;
        if (BoardScene().IsNowMyMap() || record->UserId == BoardScene().NowLoadedUserId()) CreateCharacter(record);
    }
}

void FriendPlayerController::UpdateFriendListByTurn() {
    CallAndForget<NetworkRequestFriendListGetByTurn>();
}

void FriendPlayerController::OnTurnEnd() {
    if (!TutorialManager::Instance()->IsNowEnableTutorial()) {
        CheckAndCreateNewCharacter();
        CheckAndRemoveCharacter();
    }
    RefleshFriendDirection();
}

void FriendPlayerController::SetAllActive(bool active) {
    for (const auto& piece : m_players) {
        piece->SetActive(active);
    }
}

std::vector<Ref<FriendPlayerPiece>> FriendPlayerController::GetFriend(App::Vector2i cell) const {
    auto pieces = m_players;
    std::erase_if(pieces, [cell](const auto& piece) { return piece->Position != cell; });
    return pieces;
}

FriendPlayerController::FriendStateFlag FriendPlayerController::GetFriendStateFlag(const std::string& userId) {
    using enum FriendStateFlag;
    const auto piece = FindPiece(userId);
    if (!piece) return None;
    UserBoardFriendData& record = *piece->GetUserData();
    if (std::exchange(record.IsPassedInTurn, true)) return None;
    if (record.IsPassed || record.PassedCount >= RewardedCrossings)
        return record.IsFriend ? FriendPassed : NotFriendPassed;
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
    return std::ranges::none_of(m_players, [](const auto& piece) { return piece->IsWalking(); });
}

Ref<FriendPlayerPiece> FriendPlayerController::FindPiece(const std::string& userId) const {
    for (const auto& piece : m_players) {
        if (piece->GetUserData()->UserId == userId) return piece;
    }
    return {};
}

void FriendPlayerController::CreateCharacter(const std::shared_ptr<UserBoardFriendData>& record) {
    const GridPanel* panel = PanelAt(record->Position);
    if (!panel || !MyBoard().IsAreaOpened(panel->Data()->Region)) return;
    const Ref<Object> object = Instantiate(m_pieceObject, Field().FieldRoot());
    object->SetName("FriendCharacter_" + record->UserId);
    m_players.push_back(object->Get<FriendPlayerPiece>());
    m_players.back()->Initialize(*panel);
    m_players.back()->SetUserData(record);
    if (record->IsFriend) DisplayFriendMarkHeaderFooter(record->UserId);
    StartRoutine(PlayPieceEffect(m_FriendAppearEffect, object->Parent(), object->LocalPosition()));
}

void FriendPlayerController::DisplayFriendMarkHeaderFooter(const std::string& userId) {
    const auto& hud = GameMenuController::Instance();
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
        return camera ? camera->GetOrthographicSizeNormalized() : 1.0f;
    };
    mark->UserID = userId;
    mark->Open();
    object->SetActive(true);
    m_FriendMarks[userId] = mark;
}

void FriendPlayerController::RemoveCharacter(const UserBoardFriendData& record) {
    const auto piece = FindPiece(record.UserId);
    if (!piece) return;
    Object& object = piece->GetObject();
    StartRoutine(PlayPieceEffect(m_FriendDisappearEffect, object.Parent(), object.LocalPosition()));
    std::erase(m_players, piece);
    object.Destroy();
    if (const auto mark = m_FriendMarks.find(record.UserId); mark != m_FriendMarks.end()) {
        if (mark->second) mark->second->GetObject().Destroy();
        m_FriendMarks.erase(mark);
    }
}

void FriendPlayerController::CheckAndCreateNewCharacter() {
    for (const auto& record : MyBoard().CheckAddFriendData()) {
        if (MyBoard().AddFriendDataFromAPI(record)) CreateCharacter(record);
    }
}

void FriendPlayerController::CheckAndRemoveCharacter() {
    for (const auto& record : MyBoard().CheckRemoveFriendData()) {
        if (MyBoard().RemoveFriendDataFromAPI(record)) RemoveCharacter(*record);
    }
}

void FriendPlayerController::RefleshFriendDirection() {
    for (const auto& piece : m_players) {
        const auto listed = MyBoard().SearchFriendDataFromSerial(piece->GetUserData()->Serial);
        if (!listed) continue;
        piece->SetNextDirection(listed->Position);
        piece->GetUserData()->IsPassed = listed->IsPassed;
    }
}
