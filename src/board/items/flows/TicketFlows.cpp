/*
 * Runs what follows the use of a ticket as a chain of awaited dialogs and calls. Exchange lets the
 * player choose an item and then sends the trade. RemoveArea first settles what to clear, by a
 * list in the first world and by two questions elsewhere, then hands it to the field controller.
 * Both pass the choice along as a Choice, which is empty once the player backs out, and both leave
 * the item window open whatever the outcome.
 */
#include "board/items/flows/TicketFlows.h"

#include "board/items/BoardItemCalls.h"
#include "board/items/window/SelectExchangeItemWindow.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/BoardStage.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserProfileData.h"
#include "engine/util/Format.h"
#include "social/MyItemInstantDialog.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuUtility.h"

namespace ItemUseFlows {
namespace {

using namespace MasterTextHomeDefine;
using Choice = std::optional<int>;

constexpr int FirstWorld = 1;
constexpr int AllRegions = static_cast<int>(AreaDefs::Region::All);

RoutineOf<Choice> Choose(int ticketId) {
    const auto request = DialogParameter::With(SelectExchangeItemWindow::OpenParameter{ticketId});
    const DialogValue answer = co_await ShowDialog(MenuDialogId::SelectExchangeItem, request);
    // An answer that carries no CloseParameter gives null here and so an empty Choice. Otherwise
    // the number is an item id for an exchange ticket and a region for the removal ticket.
    const auto* chosen = answer.As<SelectExchangeItemWindow::CloseParameter>();
    co_return chosen ? Choice(chosen->GetItemId) : Choice();
}

RoutineOf<bool> Ask(int ticketId, int title, int question) {
    return AskYesNo(Format(HomeText(title), MenuUtility::GetRewardItemName(ticketId)), HomeText(question));
}

RoutineOf<Choice> ChooseRegion(int ticketId) {
    if (!co_await Ask(ticketId, DEFAULT_WORLD_DECO_REMOVE_TITLE, DEFAULT_WORLD_DECO_REMOVE_MESSAGE)) co_return Choice();
    co_return co_await Choose(ticketId);
}

/// The second question before the whole world is cleared.
RoutineOf<bool> OpenOtherWorldDecoRemoveCheck(int ticketId) {
    return Ask(ticketId, OTHER_WORLD_DECO_REMOVE_CHECK_TITLE, OTHER_WORLD_DECO_REMOVE_CHECK_MESSAGE);
}

RoutineOf<Choice> ChooseWholeWorld(int ticketId) {
    // With less than one point there is nothing to clear, so a notice takes the place of both
    // questions.
    if (MyProfile().m_HappyPoint[AllRegions] < 1) {
        MyItemInstantDialog::OpenRemoveDecoAreaFalse(ticketId);
        co_return Choice();
    }
    if (!co_await Ask(ticketId, OTHER_WORLD_DECO_REMOVE_TITLE, OTHER_WORLD_DECO_REMOVE_MESSAGE)) co_return Choice();
    const bool isSure = co_await OpenOtherWorldDecoRemoveCheck(ticketId);
    co_return isSure ? Choice(AllRegions) : Choice();
}

Routine CallItemTrade(int useItemId, int getItemId) {
    if (co_await Call<NetworkRequestBoardItemTrade>(useItemId, getItemId))
        MyItemInstantDialog::OpenSelectExchangeItemResult(useItemId, getItemId);
}

/// Puts the region's decorations back in stock, and says so once the region is empty.
Routine CallRemoveArea(AreaDefs::Region region) {
    if (!Field().RemoveAreaDeco(region)) co_return;
    // Holds the routine back while the field reports BuiltWait, so that the display and the points
    // below are read after it has ended.
    co_await Until([] { return !Field().BuiltWait(); });
    Hud().UpdateDataDisplay();
    co_await NextFrame();
    const int areaId = static_cast<int>(region);
    // Points left over, say 3, mean that the region is not empty, and no message appears.
    if (MyProfile().m_HappyPoint.at(areaId) < 1) MyItemInstantDialog::OpenRemoveDecoResult(areaId);
}

} // namespace

RoutineOf<Window> Exchange(int ticketId) {
    const Choice item = co_await Choose(ticketId);
    if (item) co_await CallItemTrade(ticketId, *item);
    co_return Window::Stays;
}

RoutineOf<Window> RemoveArea(int ticketId) {
    const bool isFirstWorld = MyProfile().PlayWorld() == FirstWorld;
    const Choice region = co_await (isFirstWorld ? ChooseRegion(ticketId) : ChooseWholeWorld(ticketId));
    // The number is the region picked from the list, or AllRegions from the whole-world path; the
    // cast turns either back into a Region.
    if (region) co_await CallRemoveArea(AreaDefs::Region(*region));
    co_return Window::Stays;
}

} // namespace ItemUseFlows
