/*
 * Uses warp items, towards a city that the player picks or one drawn at random. The picked warp
 * leaves its question and its call to SelectCityWindow, which comes back here for ConfirmWarp and
 * RequestWarpItem; the random warp runs both itself. Either way the question comes first, then the
 * check for moves, then the server call, and the warp is handed to BoardItemManager after that
 * call succeeds.
 */
#include "board/items/flows/WarpFlows.h"

#include "board/items/BoardItemCalls.h"
#include "board/items/BoardItemManager.h"
#include "board/items/window/SelectCityWindow.h"
#include "board/items/window/UsableItems.h"
#include "board/turn/hud/StaminaRefill.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserProfileData.h"
#include "engine/util/Format.h"
#include "foundation/RandomValue.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuUtility.h"

namespace ItemUseFlows {
namespace {

using namespace MasterTextHomeDefine;
constexpr auto Player = BoardItemManager::ItemUserType::player;
constexpr int ConfirmTitle = 701003;

std::optional<SelectCityData> RandomSelectCityFromRegion(AreaDefs::Region region) {
    auto cities = Master().GetMasterCityDataListFromRegion(region);
    // The filter runs before the draw: of 5 cities with 2 barred, the index is drawn among 3. With
    // none left there is no index to draw, hence the early return.
    std::erase_if(cities, [](const auto* city) { return !UsableItems::CanWarpTo(city->Id); });
    if (cities.empty()) return std::nullopt;
    const auto* city = cities[App::RandomValue::Range(0, static_cast<int>(cities.size()))];
    return SelectCityData{city->Name, city->Id};
}

} // namespace

RoutineOf<Window> WarpToChosenCity(int itemId) {
    const auto request = DialogParameter::With(
        SelectCityWindow::OpenParameter{MenuUtility::GetBoardItemName(itemId), Master().GetMasterBoarditemData(itemId),
                                        UsableItems::SelectRegionFromBoardItem(itemId)});
    const DialogValue answer = co_await ShowDialog(MenuDialogId::SelectCity, request, false);
    co_return answer.IsYes() ? Window::Closes : Window::Stays;
}

RoutineOf<Window> WarpToRandomCity(int itemId) {
    const AreaDefs::Region region = UsableItems::SelectRegionFromBoardItem(itemId);
    const std::string question = Format(HomeText(MY_ITEM_USE_RANDOMWARP_CONFILM), MenuUtility::GetBoardItemName(itemId),
                                        Master().GetText(TextCategory::AreaName, static_cast<int>(region)));
    if (!co_await ConfirmWarp(question, MY_ITEM_USE_RANDOMWARP_EFFECT)) co_return Window::Stays;
    // True means that the call was tried, not that it succeeded, so a failed call closes the
    // window as well.
    co_return co_await RequestRandomWarpItem(itemId, region) ? Window::Closes : Window::Stays;
}

// The city is drawn before the call, so that a region without a free city costs nothing.
RoutineOf<bool> RequestRandomWarpItem(int itemId, AreaDefs::Region region) {
    const auto city = RandomSelectCityFromRegion(region);
    if (!city) co_return false;
    co_await RequestWarpItem(itemId, *city);
    co_return true;
}

RoutineOf<bool> ConfirmWarp(std::string question, int effectNote) {
    std::string names;
    for (const int effect : BoardItemManager::Instance()->GetEffectItemsFromType(Player)) {
        names += MenuUtility::GetBoardItemName(effect) + " ";
    }
    // Effects A and B are joined as "A B " and go below a blank line; without effects the question
    // stays as it was.
    if (!names.empty()) question += "\r\n\r\n" + Format(HomeText(effectNote), names);

    if (!co_await AskYesNo(SystemText(ConfirmTitle), question)) co_return false;
    if (MyProfile().NumMove() > 0) co_return true;
    // The result is false even after a refill, so the player has to start the warp again.
    co_await StaminaRefill::OpenShortageWindow(StaminaRefill::AfterRefill::Quiet);
    co_return false;
}

// The city is taken by value because the routine still needs it after the wait for the server.
Routine RequestWarpItem(int itemId, SelectCityData city) {
    if (co_await Call<NetworkRequestBoardItemUse>(itemId))
        BoardItemManager::Instance()->SetUseItemWarp(itemId, city, Player);
}

} // namespace ItemUseFlows
