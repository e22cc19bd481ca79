/*
 * Shows what developing a block of the field map takes, and whether the player can afford it. The
 * rank and price of the block are compared with the player's level and coins, and one of two
 * groups of parts is switched on: a confirmation with the coins before and after, or a notice of
 * what is short. Initialize hides both groups, and the later steps only ever show parts, so it has
 * to run first.
 */
#include "deco/LevelingGroundWindow.h"

#include "board/scene/map/FieldMapController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextGlobalDefine.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/master/records/MasterFieldDevelopmentData.h"
#include "data/user/MyData.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "ui/hud/FirstInfo.h"
#include "ui/hud/ResourcesBeforeAfterDisplay.h"

DESCRIBE(LevelingGroundWindow, MenuDialogBase) {
    FIELD(m_RankNameText);
    FIELD(m_RankText);
    FIELD(m_CoinNameText);
    FIELD(m_CoinText);
    FIELD(m_DisplayParts);
    FIELD(m_ShortageDisplayParts);
    HANDLER(OnClickYes);
}

namespace {

using namespace MasterTextHomeDefine;

std::string GlobalText(int id) {
    return Master().GetText(TextCategory::Global, id);
}

} // namespace

void LevelingGroundWindow::Initialize() {
    const DisplayParts& normal = m_DisplayParts;
    const ShortageDisplayParts& shortage = m_ShortageDisplayParts;
    for (Object* part : {&normal.MessageText->GetObject(), &normal.ResourcesBeforeAfter->GetObject(),
                         normal.ButtonRoot.Get(), &shortage.MessageText->GetObject(), shortage.NeedRankRoot.Get(),
                         shortage.NeedCoinRoot.Get(), shortage.ButtonRoot.Get()}) {
        // Without this, parts of the confirmation and the shortage notice could appear together.
        part->SetActive(false);
    }
}

void LevelingGroundWindow::SetCustomParam(const DialogValue& arg) {
    const auto* given = arg.As<OpenParameter>();
    const auto& map = FieldMapController::Instance();
    const auto* block = given && map ? map->GetBlockInfo(given->TargetMapId) : nullptr;
    // Without a parameter, a map or a matching block no text is filled in and neither group is
    // shown.
    if (!block) return;

    const std::string need = HomeText(LEVELING_GROUND_PARAM_HEAD);
    m_RankNameText->SetText(need + HomeText(LEVELING_GROUND_RANK));
    m_RankText->SetText(std::to_string(block->Rank));
    m_CoinNameText->SetText(need + GlobalText(MasterTextGlobalDefine::IconPurelCoin));
    m_CoinText->SetText(std::to_string(block->Price));

    const UserProfileData& profile = MyProfile();
    // Meeting the requirement exactly is enough: level 5 passes for rank 5, and 300 coins pass for
    // a price of 300.
    const bool isLevelShort = profile.m_UserLevel < block->Rank;
    const bool isCoinShort = profile.m_Coin < block->Price;
    if (isLevelShort || isCoinShort) {
        ShowShortage(isLevelShort);
    } else {
        ShowConfirmation(block->Price);
    }
}

void LevelingGroundWindow::ShowConfirmation(int price) {
    const int coins = MyProfile().m_Coin;
    const DisplayParts& parts = m_DisplayParts;
    parts.MessageText->SetText(HomeText(LEVELING_GROUND_CONFILM));
    parts.MessageText->GetObject().SetActive(true);
    // Reached only when the coins cover the price, so the second amount is never negative: 500
    // coins and a price of 200 show 500 and 300.
    parts.ResourcesBeforeAfter->Setup(MenuDefs::ItemType::Coin, coins, coins - price);
    parts.ResourcesBeforeAfter->GetObject().SetActive(true);
    parts.ButtonRoot->SetActive(true);
}

void LevelingGroundWindow::ShowShortage(bool isLevelShort) {
    // The message has room for one name, so when both are short the rank is the one named.
    const std::string missing =
        isLevelShort ? HomeText(LEVELING_GROUND_RANK) : GlobalText(MasterTextGlobalDefine::IconPurelCoin);
    const ShortageDisplayParts& parts = m_ShortageDisplayParts;
    parts.MessageText->SetText(Format(HomeText(LEVELING_GROUND_SHORT), missing));
    parts.MessageText->GetObject().SetActive(true);
    // Both marks show together, whichever is short.
    parts.NeedRankRoot->SetActive(true);
    parts.NeedCoinRoot->SetActive(true);
    parts.ButtonRoot->SetActive(true);
}

void LevelingGroundWindow::OnOpenAnimEnd() {
    // Runs once the opening animation is over, for the confirmation and the shortage notice alike.
    PlayFirstInfo(MenuDefs::FirstInfoType::Leveling);
}
