#pragma once

#include "data/defs/GameDefs.h"
#include "foundation/Engine.h"

/// The short notices and questions of the friend feature. Notices open and return at once; questions wait for the
/// answer, which is Yes only when the player pressed Yes. Other players' names are shown as they are written.
namespace FriendInstantDialog {

void OpenFriendSearchError();
void OpenFirendApproveError();
void OpenRequestErrorByMyFrinedMax();
void OpenRequestErrorByOtherFriendMax();
void OpenRequestEndNotice();
void OpenMyIDNotice();
Routine OpenNoneInputID();

RoutineOf<bool> OpenRequestCancel(std::string userName);
RoutineOf<bool> OpenFriendRequestRefusalCheck(std::string userName);
RoutineOf<bool> OpenRemovalCheck();

/// Tells what the answer to a friend's wish brought: granted (`isReward`) or sent to the present box. Closing it runs
/// `onClosed` and then refreshes the counters on the screen.
void OpenWishAcceptEndNotice(const std::string& userName, GameDefs::RewardItemType itemType, int itemId, int count,
                             bool isReward, std::function<void()> onClosed);

} // namespace FriendInstantDialog
