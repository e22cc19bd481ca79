/*
 * Offers a press of the back key to one candidate after another until one takes it. RouteBackKey
 * deals with running calls, the scene and the tutorial, then hands over to RouteBackKeyOnBoard,
 * which tries the open dialog or else the header, the board and the footer. True means that the
 * press is used up, even where nothing visible happens.
 */
#include "ui/screens/system/BackKey.h"

#include "app/tutorial/TutorialManager.h"
#include "board/scene/GameSceneController.h"
#include "board/turn/hud/PhaseController.h"
#include "net/NetWorkHelper.h"
#include "ui/hud/FooterController.h"
#include "ui/hud/HeaderController.h"
#include "ui/hud/TalkCharacterManager.h"
#include "ui/screens/MenuDialogManager.h"
#include "ui/screens/MenuManager.h"

namespace {

// Tells RouteToDialog which dialogs get the key through the stack's ExecAndroidBackButton. A
// dialog that is neither listed here nor given a case in that switch is closed, unless a talk
// takes the key first.
bool HandlesKeyItself(MenuDialogId id) {
    using enum MenuDialogId;
    constexpr std::array Dialogs{YesNo,
                                 DecoPartsSort,
                                 DecoPartsSell,
                                 BlueSlot,
                                 RedSlot,
                                 LuckeyEvent,
                                 Mission,
                                 MissionReport,
                                 DecoSellCheck,
                                 GachaExpend,
                                 ShopTop,
                                 News,
                                 DistShuffle,
                                 PresentBoxAllReceive,
                                 GameMoneyShopAll,
                                 CordeFull,
                                 CordeShopFull,
                                 PresentBoxFull,
                                 FriendListFull,
                                 GachaFull,
                                 OtherTop,
                                 Minoru,
                                 BuyGlobalShopItemNotice,
                                 BuyGlobalShopItemNoticeNonScale,
                                 MenuDialogYesNo,
                                 TransportInput,
                                 RecyclingShop};
    return std::ranges::find(Dialogs, id) != Dialogs.end();
}

// False leaves the key untaken, so that the caller can fall back on something else.
bool AdvanceTalk() {
    const auto& talk = TalkCharacterManager::Instance();
    if (!talk || !talk->IsAndroidBackButtonEnable()) return false;
    talk->ExecAndroidBackButton();
    return true;
}

// Expects an open stack, since it decides by the foremost dialog.
bool RouteToDialog(MenuDialogManager& stack) {
    const MenuDialogId top = stack.GetForgroundDialogId();
    switch (top) {
    // These two swallow the key: they stay open, and the player is not asked whether to quit.
    case MenuDialogId::RosamelEvent:
    case MenuDialogId::ShareImage: return true;
    // These are never closed from here. If no talk accepts the key, the press counts as untaken.
    case MenuDialogId::ItemGet:
    case MenuDialogId::LeftStep:
    case MenuDialogId::FriendCross: return AdvanceTalk();
    // Unlike AdvanceTalk, this does not ask whether the talk's back button is enabled, and it uses
    // up the key even without a talk.
    case MenuDialogId::TalkCharacterDummy:
        if (const auto& talk = TalkCharacterManager::Instance()) talk->ExecAndroidBackButton();
        return true;
    default: break;
    }
    if (HandlesKeyItself(top)) {
        stack.ExecAndroidBackButton();
    } else if (!AdvanceTalk()) {
        stack.CloseDialog();
    }
    return true;
}

bool RouteToBars(const MenuManager& screens) {
    const auto header = screens.GetHeader<HeaderController>();
    // An open global menu comes before the phase checks, so the first press closes the menu and
    // leaves the phase alone.
    if (header && header->IsGlobalMenuOpened()) {
        header->CloseGlobalMenu();
        return true;
    }

    const auto& board = GameSceneController::Instance();
    if (!board) return false;
    if (header && board->currentPhase() == GameSceneController::GamePhase::Deco) {
        header->OnChangeToBoardButton();
        return true;
    }
    const auto footer = screens.GetFooter<FooterController>();
    if (footer && board->currentPhase() == GameSceneController::GamePhase::Capture) {
        footer->GamePhaseCtrl()->OnBackButtonInCapturePhase();
        return true;
    }
    return false;
}

} // namespace

bool RouteBackKey() {
    // A running call uses up the key, whereas the scene and tutorial checks below return false and
    // leave it untaken.
    if (NetWorkHelper::isExist() && NetWorkHelper::Instance()->GetConnectCntExclude() > 0) return true;
    if (World::Current().SceneName() != "GameScene") return false;
    if (TutorialManager::isExist() && TutorialManager::Instance()->IsNowEnableTutorial()) return false;
    return RouteBackKeyOnBoard();
}

bool RouteBackKeyOnBoard() {
    const auto& stack = MenuDialogManager::Instance();
    // With a dialog open its answer is final. Even a false one does not pass the key on to the
    // bars.
    if (stack && stack->IsOpen()) return RouteToDialog(*stack);
    return MenuManager::isExist() && RouteToBars(*MenuManager::Instance());
}
