/*
 * Books received presents into the user's data and then redraws the counters, in that order so
 * that they can show the new amounts. Each present adds its GrantedNum, which may be less than its
 * count, and either half is skipped when its manager does not exist.
 */
#include "social/presents/PresentGrant.h"

#include "board/turn/hud/GameMenuController.h"
#include "data/user/UserDataManager.h"
#include "ui/hud/FullDialogHeaderController.h"
#include "ui/hud/HeaderController.h"

void GrantPresents(const std::vector<PresentItemData>& presents) {
    if (const auto& user = UserDataManager::Instance()) {
        for (const PresentItemData& present : presents) {
            user->AddRewardItem(static_cast<GameDefs::RewardItemType>(present.Category), present.ItemId,
                                present.GrantedNum());
        }
    }
    const auto& hud = GameMenuController::Instance();
    if (!hud) return;
    if (const auto header = hud->Header()) {
        if (const auto bar = header->GetFullDialogHeaderReference()) bar->UpdateContents();
    }
    hud->UpdateDataDisplay();
}
