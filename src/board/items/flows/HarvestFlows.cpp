/*
 * Runs the use of two kinds of item: one that reaps ripe decorations and one that ripens them.
 * Each flow finds its target decorations, shows what the player would gain, and asks before it
 * changes anything. Without targets or without a yes, the window stays and the item is kept. After
 * a yes the window closes whether or not the work succeeded, but the item is used up only on
 * success.
 */
#include "board/items/flows/HarvestFlows.h"

#include "board/items/BoardItemCalls.h"
#include "board/items/window/MinoruWindow.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/BoardStage.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterBoarditemsDefine.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "deco/DecoHarvestCastManager.h"
#include "foundation/sound/SoundUtil.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuUtility.h"

namespace ItemUseFlows {
namespace {

using namespace MasterBoarditemsDefine;
using namespace MasterTextHomeDefine;
using GameDefs::GlobalMasterIdRange::Apple;
using GameDefs::GlobalMasterIdRange::Coin;
using Preview = std::vector<MinoruWindow::TargetInfo>;

/// The RipenType of an item that ripens only its own decorations.
constexpr int RipensItsOwn = 2;

// The title and the preview are taken by value, so that the routine owns them while the dialog is
// open.
RoutineOf<bool> Confirm(std::string title, int message, int caption, Preview preview) {
    const MinoruWindow::OpenParameter question{HomeText(message), HomeText(caption), HomeText(MY_ITEM_USE_MINORU_NOTES),
                                               std::move(preview)};
    const DialogValue answer = co_await ShowDialog(MenuDialogId::Minoru, DialogParameter::With(question, title));
    co_return answer.IsYes();
}

// To be called only once the harvest or the ripening has succeeded.
void UseUp(int itemId) {
    MyItems().UseBoardItem(itemId);
    SoundUtil::PlaySE("SE_happy");
}

Preview PreviewReaping(const std::vector<int>& targets) {
    std::map<int, std::int64_t> ripe;
    for (const int uniqueId : targets) {
        // Each id must belong to a decoration that the player has, since the result is used
        // directly.
        const auto decoration = MyItems().GetDecopartsData(uniqueId);
        ripe[decoration->MasterData()->HarvestItemId()] += decoration->NowResource();
    }
    const UserProfileData& profile = MyProfile();
    // A kind that no target yields is created as 0 by the lookup, and its row shows no change.
    // With 100 apples owned and 30 ripe, the row goes from 100 to 130.
    return {{Apple, profile.m_Apple, profile.m_Apple + ripe[Apple]},
            {Coin, profile.m_Coin, profile.m_Coin + ripe[Coin]}};
}

/// What the decorations lack to be full, by harvest item.
std::map<int, std::int64_t> GainsOfRipening(const std::vector<int>& targets) {
    std::map<int, std::int64_t> gains;
    for (const int uniqueId : targets) {
        const auto decoration = MyItems().GetDecopartsData(uniqueId);
        const int harvest = decoration->MasterData()->HarvestItemId();
        const int most = static_cast<int>(decoration->HarvestMax());
        // The maximum is corrected by the avatar's bonus before the subtraction: if 100 becomes
        // 120 and 30 is there already, the gain is 90.
        gains[harvest] +=
            MyProfile().AvatarWearBonus_DecoHarvestCorrectValue(most, harvest) - decoration->NowResource();
    }
    return gains;
}

Preview PreviewRipening(const std::vector<int>& targets, bool ripensAll) {
    auto gains = GainsOfRipening(targets);
    const auto rowOf = [&gains](int harvest) {
        // The present amount is asked for by harvest item alone; only the gain comes from the
        // targets.
        const std::int64_t ripe = MyItems().CalcAllHarvestResource(harvest);
        return MinoruWindow::TargetInfo{harvest, ripe, ripe + gains[harvest]};
    };
    if (ripensAll) return {rowOf(Apple), rowOf(Coin)};
    if (gains.size() == 1) return {rowOf(gains.begin()->first)};

    // Several kinds share one row of totals: 50 to 70 and 100 to 130 become 150 to 200. The lookup
    // in rowOf finds existing keys here, so the map does not grow during the loop.
    MinoruWindow::TargetInfo sum;
    for (const auto& [harvest, gain] : gains) {
        const auto row = rowOf(harvest);
        sum.Before += row.Before;
        sum.After += row.After;
    }
    return {sum};
}

} // namespace

RoutineOf<Window> Karitori() {
    const std::string title = HomeText(MY_ITEM_USE_TITLE);
    const std::vector<int> targets = MyItems().AutoHarvestDecopartsData(false);
    if (targets.empty()) {
        co_await ShowMessage(title, HomeText(MY_ITEM_USE_KARITORI_FULL));
        co_return Window::Stays;
    }
    if (!co_await Confirm(title, MY_ITEM_USE_KARITORI_CONFILM, MY_ITEM_USE_KARITORI_CAPTION, PreviewReaping(targets)))
        co_return Window::Stays;

    const auto harvests = DecoHarvestCastManager::Instance();
    harvests->AddQueuesAutoHarvest(targets);
    // Success can be read only after the queue has been worked off.
    co_await While([harvests] { return harvests->IsFlushing(); });
    if (harvests->IsKaritoriSuccess()) {
        for (const int uniqueId : targets) {
            Field().ShowHarvested(uniqueId);
        }
        UseUp(BOARDITEM_RESOURCE_AUTOHARVEST);
    }
    co_return Window::Closes;
}

RoutineOf<Window> Minoru(int itemId, int ripenType) {
    // Any type but 2 ripens everything, for example 1. Type 0 does not get here, because Use tests
    // for it.
    const bool ripensAll = ripenType != RipensItsOwn;
    const auto ripen = [itemId, ripensAll](bool isTest) {
        return ripensAll ? MyItems().ResetHarvestTimeDecopartsData(UserItemData::RipenFully, isTest)
                         : MyItems().ResetTargetHarvestTimeDecopartsData(itemId, UserItemData::RipenFully, isTest);
    };

    const std::string title = MenuUtility::GetItemName(itemId);
    // A trial run that only finds the ids, for the empty check and the preview. The real run comes
    // after the request below.
    const std::vector<int> targets = ripen(true);
    if (targets.empty()) {
        co_await ShowMessage(title, HomeText(MY_ITEM_USE_MINORU_FULL));
        co_return Window::Stays;
    }
    const Preview preview = PreviewRipening(targets, ripensAll);
    if (!co_await Confirm(title, MY_ITEM_USE_MINORU_CONFILM, MY_ITEM_USE_MINORU_CAPTION, preview))
        co_return Window::Stays;

    // The server is asked first, and the local data follow only if it agrees. For an item that
    // ripens everything the request carries BOARDITEM_RESOURCE_FULLRIPEN, while the item used up
    // is itemId.
    if (co_await Call<NetworkRequestDecoRipen>(ripensAll ? BOARDITEM_RESOURCE_FULLRIPEN : itemId)) {
        ripen(false);
        UseUp(itemId);
    }
    co_return Window::Closes;
}

} // namespace ItemUseFlows
