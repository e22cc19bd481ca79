#include "social/FriendInstantDialog.h"

#include "board/turn/hud/GameMenuController.h"
#include "engine/text/RichText.h"
#include "engine/util/Format.h"
#include "ui/hud/FullDialogHeaderController.h"
#include "ui/hud/HeaderController.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuManager.h"
#include "ui/screens/MenuUtility.h"

namespace FriendInstantDialog {

void OpenFriendSearchError() {
    OpenMessage("ID入力エラー", "入力したIDが正しくありません。\nIDをお確かめの上、再度ご入力ください。");
}

void OpenFirendApproveError() {
    OpenMessage("フレンド承認エラー",
                "相手のフレンド申請が\nすでに取り消されていた\nまたは存在していなかったため\n承認できませんでした。");
}

void OpenRequestErrorByMyFrinedMax() {
    OpenMessage("",
                "フレンド数がいっぱいで申請できません。\nどうしてもフレンド申請したい場合は、\n心を鬼にしてフレンドを減"
                "らすか、\n申請を取り下げるなどしてください。");
}

void OpenRequestErrorByOtherFriendMax() {
    OpenMessage("", "相手のフレンド数がいっぱいで\n申請できませんでした。");
}

void OpenRequestEndNotice() {
    OpenMessage("", "フレンド申請しました。");
}

void OpenMyIDNotice() {
    OpenMessage("", "自分のIDです。");
}

Routine OpenNoneInputID() {
    co_await ShowMessage("", "IDを入力してください");
}

RoutineOf<bool> OpenRequestCancel(std::string userName) {
    return AskYesNo("フレンド申請取消",
                    Format("{0}さんへのフレンド申請を取り消します。\nよろしいですか？", EscapeMarkup(userName)));
}

RoutineOf<bool> OpenFriendRequestRefusalCheck(std::string userName) {
    return AskYesNo("フレンド申請拒否",
                    Format("{0}さんのフレンド申請を拒否します。\nよろしいですか？", EscapeMarkup(userName)));
}

RoutineOf<bool> OpenRemovalCheck() {
    return AskYesNo("", "フレンドを解除します。\nよろしいですか？");
}

void OpenWishAcceptEndNotice(const std::string& userName, GameDefs::RewardItemType itemType, int itemId, int count,
                             bool isReward, std::function<void()> onClosed) {
    const std::string gift = Format("{0}さんの\nおねだりを承諾しました。\n\n{1} x {2}\n\nをもらいました！\n",
                                    EscapeMarkup(userName), MenuUtility::GetRewardItemName(itemType, itemId), count);
    const std::string note =
        isReward ? "\n\n" : "<color=red>※所持上限を超えた分は\nプレゼントボックスへ送りました</color>";
    OpenMessage("おねだり承諾", gift + note, MenuDialogManager::OnDialogClose::Unowned([onClosed](const DialogValue&) {
                    if (onClosed) onClosed();
                    const auto header =
                        MenuManager::isExist() ? MenuManager::Instance()->GetHeader<HeaderController>() : nullptr;
                    if (header && header->GetFullDialogHeaderReference())
                        header->GetFullDialogHeaderReference()->UpdateContents();
                    if (const auto hud = GameMenuController::Instance()) hud->UpdateDataDisplay();
                }));
}

} // namespace FriendInstantDialog
