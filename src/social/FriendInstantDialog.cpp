/*
 * Builds the friend feature's message boxes from system texts, which the functions pick by the
 * text numbers in the enum. Plain notices hand their text to OpenMessage and return, the notice
 * for an empty id is a routine that its caller can await, and the questions pass on the bool
 * routine of AskYesNo. Player names go through EscapeMarkup before they enter a format, so that
 * markup characters in a name stay plain text.
 */
#include "social/FriendInstantDialog.h"

#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "engine/text/RichText.h"
#include "engine/util/Format.h"
#include "ui/hud/FullDialogHeaderController.h"
#include "ui/hud/HeaderController.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuManager.h"
#include "ui/screens/MenuUtility.h"

namespace FriendInstantDialog {
namespace {

// The numbers run on from 702001 without a gap, so SearchError is 702002 and WishOverflowNote
// 702017. An entry put in the middle would move the later ones to other texts.
enum TextId {
    SearchErrorTitle = 702001,
    SearchError,
    ApproveErrorTitle,
    ApproveError,
    MyFriendsFull,
    TheirFriendsFull,
    RequestSent,
    MyOwnId,
    NoIdTyped,
    RequestCancelTitle,
    RequestCancelQuestion,
    RequestRefusalTitle,
    RequestRefusalQuestion,
    RemovalQuestion,
    WishAcceptedTitle,
    WishAccepted,
    WishOverflowNote,
};

} // namespace

void OpenFriendSearchError() {
    OpenMessage(SystemText(SearchErrorTitle), SystemText(SearchError));
}

void OpenFirendApproveError() {
    OpenMessage(SystemText(ApproveErrorTitle), SystemText(ApproveError));
}

void OpenRequestErrorByMyFrinedMax() {
    OpenMessage("", SystemText(MyFriendsFull));
}

void OpenRequestErrorByOtherFriendMax() {
    OpenMessage("", SystemText(TheirFriendsFull));
}

void OpenRequestEndNotice() {
    OpenMessage("", SystemText(RequestSent));
}

void OpenMyIDNotice() {
    OpenMessage("", SystemText(MyOwnId));
}

Routine OpenNoneInputID() {
    co_await ShowMessage("", SystemText(NoIdTyped));
}

RoutineOf<bool> OpenRequestCancel(std::string userName) {
    return AskYesNo(SystemText(RequestCancelTitle), Format(SystemText(RequestCancelQuestion), EscapeMarkup(userName)));
}

RoutineOf<bool> OpenFriendRequestRefusalCheck(std::string userName) {
    return AskYesNo(SystemText(RequestRefusalTitle),
                    Format(SystemText(RequestRefusalQuestion), EscapeMarkup(userName)));
}

RoutineOf<bool> OpenRemovalCheck() {
    return AskYesNo("", SystemText(RemovalQuestion));
}

void OpenWishAcceptEndNotice(const std::string& userName, GameDefs::RewardItemType itemType, int itemId, int count,
                             bool isReward, std::function<void()> onClosed) {
    const std::string gift = Format(SystemText(WishAccepted), EscapeMarkup(userName),
                                    MenuUtility::GetRewardItemName(itemType, itemId), count);
    const std::string note = isReward ? "\n\n" : SystemText(WishOverflowNote);
    // The callback is captured by value because this function returns while the box is still open,
    // when the caller's own copy may be gone.
    OpenMessage(SystemText(WishAcceptedTitle), gift + note,
                MenuDialogManager::OnDialogClose::Unowned([onClosed](const DialogValue&) {
                    // Runs before the counters are redrawn, so that changes it makes to the
                    // player's data can show in them at once.
                    if (onClosed) onClosed();
                    const auto header =
                        MenuManager::isExist() ? MenuManager::Instance()->GetHeader<HeaderController>() : nullptr;
                    // The header and the board's HUD are each tested, since the box can close on a
                    // screen that has only one of them.
                    if (header && header->GetFullDialogHeaderReference())
                        header->GetFullDialogHeaderReference()->UpdateContents();
                    if (const auto hud = GameMenuController::Instance()) hud->UpdateDataDisplay();
                }));
}

} // namespace FriendInstantDialog
