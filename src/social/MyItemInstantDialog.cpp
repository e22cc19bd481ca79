/*
 * Builds the notices about used items by setting item and area names into home texts and handing
 * the result to OpenMessage.
 */
#include "social/MyItemInstantDialog.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserProfileData.h"
#include "engine/util/Format.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuUtility.h"

namespace MyItemInstantDialog {

using namespace MasterTextHomeDefine;
using MenuUtility::GetRewardItemName;

void OpenSelectExchangeItemResult(int useItemId, int getItemId) {
    // The name of the item given up goes into both the title and the message.
    const std::string ticket = GetRewardItemName(useItemId);
    OpenMessage(Format(HomeText(ITEM_EXCHANGE_RESULT_TITLE), ticket),
                Format(HomeText(ITEM_EXCHANGE_RESULT_MESSAGE), ticket, GetRewardItemName(getItemId)));
}

void OpenRemoveDecoAreaFalse(int useItemId) {
    OpenMessage(Format(HomeText(REMOVE_DECO_AREA_FALSE_TITLE), GetRewardItemName(useItemId)),
                HomeText(REMOVE_DECO_AREA_FALSE_MESSAGE));
}

void OpenRemoveDecoResult(int areaId) {
    constexpr int SecondWorld = 2;
    // Only world 2 has a text of its own; any other number gets the world 1 text. The choice
    // follows the world being played, not areaId.
    const int text = MyProfile().PlayWorld() == SecondWorld ? REMOVE_DECO_RESULT_WORLD2 : REMOVE_DECO_RESULT_WORLD1;
    OpenMessage("", Format(HomeText(text), Master().GetText(TextCategory::AreaName, areaId)));
}

} // namespace MyItemInstantDialog
