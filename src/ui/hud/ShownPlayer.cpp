/*
 * Chooses between the visited host's data and the player's own. The choice is made afresh on each
 * call, so ask again after a visit begins or ends.
 */
#include "ui/hud/ShownPlayer.h"

#include "board/scene/GameSceneController.h"
#include "data/user/OtherUserData.h"

namespace ShownPlayer {

std::shared_ptr<OtherUserData> Host() {
    return GameSceneController::isExist() ? GameSceneController::Instance()->GetNowUserData() : nullptr;
}

UserProfileData& Profile() {
    const auto host = Host();
    return host ? host->Profile() : MyProfile();
}

UserBoardData& Board() {
    const auto host = Host();
    return host ? host->Board() : MyBoard();
}

} // namespace ShownPlayer
