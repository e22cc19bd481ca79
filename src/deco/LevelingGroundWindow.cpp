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
    FIELD(m_MessageText);
    FIELD(m_ResourcesBeforeAfter);
    FIELD(m_ButtonRoot);
    FIELD(m_ShortageMessageText);
    FIELD(m_NeedRankRoot);
    FIELD(m_NeedCoinRoot);
    FIELD(m_ShortageButtonRoot);
    HANDLER(OnClickYes);
}

namespace {

using namespace MasterTextHomeDefine;

std::string GlobalText(int id) {
    return Master().GetText(TextCategory::Global, id);
}

} // namespace

void LevelingGroundWindow::Initialize() {
    for (Object* part : {&m_MessageText->GetObject(), &m_ResourcesBeforeAfter->GetObject(), m_ButtonRoot.Get(),
                         &m_ShortageMessageText->GetObject(), m_NeedRankRoot.Get(), m_NeedCoinRoot.Get(),
                         m_ShortageButtonRoot.Get()}) {
        part->SetActive(false);
    }
}

void LevelingGroundWindow::SetCustomParam(const DialogValue& arg) {
    const auto* given = arg.As<OpenParameter>();
    const auto& map = FieldMapController::Instance();
    const auto* block = given && map ? map->GetBlockInfo(given->TargetMapId) : nullptr;
    if (!block) return;

    const std::string need = HomeText(LEVELING_GROUND_PARAM_HEAD);
    m_RankNameText->SetText(need + HomeText(LEVELING_GROUND_RANK));
    m_RankText->SetText(std::to_string(block->Rank));
    m_CoinNameText->SetText(need + GlobalText(MasterTextGlobalDefine::IconPurelCoin));
    m_CoinText->SetText(std::to_string(block->Price));

    const UserProfileData& profile = MyProfile();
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
    m_MessageText->SetText(HomeText(LEVELING_GROUND_CONFILM));
    m_MessageText->GetObject().SetActive(true);
    m_ResourcesBeforeAfter->Setup(MenuDefs::ItemType::Coin, coins, coins - price);
    m_ResourcesBeforeAfter->GetObject().SetActive(true);
    m_ButtonRoot->SetActive(true);
}

void LevelingGroundWindow::ShowShortage(bool isLevelShort) {
    const std::string missing =
        isLevelShort ? HomeText(LEVELING_GROUND_RANK) : GlobalText(MasterTextGlobalDefine::IconPurelCoin);
    m_ShortageMessageText->SetText(Format(HomeText(LEVELING_GROUND_SHORT), missing));
    m_ShortageMessageText->GetObject().SetActive(true);
    // Both marks show together, whichever is short.
    m_NeedRankRoot->SetActive(true);
    m_NeedCoinRoot->SetActive(true);
    m_ShortageButtonRoot->SetActive(true);
}

void LevelingGroundWindow::OnOpenAnimEnd() {
    PlayFirstInfo(MenuDefs::FirstInfoType::Leveling);
}
