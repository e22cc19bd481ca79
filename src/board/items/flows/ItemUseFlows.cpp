/*
 * Chooses and runs the dialog flow for using one board item. Use turns away an unknown or inactive
 * item, compares the id and the RipenType with the special cases, and leaves everything else to
 * UsePlain. The result of the flow tells whether the window stays or closes.
 */
#include "board/items/flows/ItemUseFlows.h"

#include "app/tutorial/TutorialManager.h"
#include "board/items/BoardItemCalls.h"
#include "board/items/BoardItemManager.h"
#include "board/items/flows/HarvestFlows.h"
#include "board/items/flows/TicketFlows.h"
#include "board/items/flows/WarpFlows.h"
#include "board/scene/GameSceneController.h"
#include "board/turn/BoardStage.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/util/Format.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuUtility.h"

namespace ItemUseFlows {
namespace {

using namespace MasterBoarditemsDefine;
using namespace MasterTextHomeDefine;

constexpr int UseQuestion = 701001;
constexpr int ConfirmTitle = 701003;

RoutineOf<Window> RefuseExpired(int itemId) {
    const std::string notice = Format(HomeText(MY_ITEM_USE_DISABLE), MenuUtility::GetBoardItemName(itemId));
    co_await ShowMessage(HomeText(MY_ITEM_USE_TITLE), notice);
    // Comes after the awaited message, so the player can read the notice before the jump.
    BoardScene().TitleJump();
    co_return Window::Closes;
}

RoutineOf<Window> UsePlain(int itemId) {
    // The manager must exist even when no tutorial is running.
    TutorialManager& tutorial = *TutorialManager::Instance();
    const auto dialog = tutorial.IsNowEnableTutorial() ? MenuDialogId::MenuDialogYesNo : MenuDialogId::YesNo;
    const std::string question = Format(SystemText(UseQuestion), MenuUtility::GetBoardItemName(itemId));
    const DialogValue answer =
        co_await ShowDialog(dialog, DialogParameter::With({}, SystemText(ConfirmTitle), question));
    if (!answer.IsYes()) co_return Window::Stays;

    // Reported on the yes itself, before the request, so the tutorial does not depend on the
    // server's answer.
    tutorial.CheckTapAndStopTutorial(TutorialDefs::TapTiming::TapBoardItemUseYes);
    // The effect starts only if the request succeeds, but the window closes either way.
    if (co_await Call<NetworkRequestBoardItemUse>(itemId))
        BoardItemManager::Instance()->SetUseItem(itemId, BoardItemManager::ItemUserType::player);
    co_return Window::Closes;
}

} // namespace

RoutineOf<Window> Use(int itemId) {
    // Both bounds are included, so each group relies on its ids being numbered together, with no
    // other item between them.
    const auto isAmong = [itemId](int first, int last) { return itemId >= first && itemId <= last; };
    const auto* item = Master().GetMasterBoarditemData(itemId);
    // Must stay first, because the RipenType test below reads the item without a null check.
    if (!item || !item->IsActive()) return RefuseExpired(itemId);
    if (isAmong(BOARDITEM_WARP_HOKKAIDO, BOARDITEM_WARP_KYUSYU)) return WarpToChosenCity(itemId);
    if (isAmong(BOARDITEM_WARP_RANDOM_HOKKAIDO, BOARDITEM_WARP_RANDOM_KYUSYU)) return WarpToRandomCity(itemId);
    if (itemId == BOARDITEM_RESOURCE_AUTOHARVEST) return Karitori();
    if (item->RipenType != 0) return Minoru(itemId, item->RipenType);
    if (isAmong(BOARDITEM_EXCHANGE_DICE, BOARDITEM_EXCHANGE_WARP_RANDOM)) return Exchange(itemId);
    if (itemId == BOARDITEM_DECO_REMOVE_AREA) return RemoveArea(itemId);
    return UsePlain(itemId);
}

} // namespace ItemUseFlows
