/*
 * Carries out a lucky card once it has been drawn. ResultEffect chooses by effect type: it moves
 * the piece, sends Rosamel off, puts a board item in force or changes the board and the harvest
 * times. The remaining types are presents, which AddCurrency and the balloon handle between them.
 */
#include "board/chance/lucky/LuckeyCardResult.h"

#include "board/chance/PresentBalloon.h"
#include "board/items/BoardItemManager.h"
#include "board/pieces/PlayerPiece.h"
#include "board/pieces/rival/RosamelController.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "data/master/ids/MasterLuckeyeventDefine.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserDecopartsData.h"
#include "data/user/UserItemData.h"

namespace {

using MasterData::GridType;
using User = BoardItemManager::ItemUserType;
namespace Item = GameDefs::GlobalMasterIdRange;
namespace Card = MasterLuckeyeventDefine;

constexpr int ExtraSteps = 10;

// Board items and crystals carry their own id on the card. The other presents have one fixed id
// for their kind, and a type without a case counts as gems.
int GetEventItemId(const NWLuckey::CardInfo& card) {
    switch (card.effect_type) {
    case Card::BoardItem:
    case Card::Crystal: return card.item_id;
    case Card::Coin: return Item::Coin;
    case Card::Apple: return Item::Apple;
    // The balloon reads the ticket's id as moves.
    case Card::Stamina: return Item::RecoveryTicket;
    default: return Item::Gem;
    }
}

/// The balloon books every gain but coins and apples, which it only counts: those are the card's to add, as the
/// server has already paid them.
void AddCurrency(const NWLuckey::CardInfo& card) {
    using Kind = GameDefs::RewardItemType;
    // A card of 500 coins adds 500 here and nothing in the balloon; adding another kind here would
    // book it twice.
    if (card.effect_type == Card::Coin) MyData().AddRewardItem(Kind::Coin, 0, card.item_num);
    if (card.effect_type == Card::Apple) MyData().AddRewardItem(Kind::Apple, 0, card.item_num);
}

void Impose(int item) {
    BoardItemManager::Instance()->SetSystemUseItem(item, User::system, 1);
}

void RestorePresents() {
    MyBoard().SetTargetTypeEventEnd(GridType::Petit, false);
    Field().ResetAllGrid();
    BoardItemManager& items = *BoardItemManager::Instance();
    // Only what was set under the rosamel user is lifted, so items that Impose put in force under
    // the system user are not what this resets.
    if (items.IsBlockPetitItem()) items.UserTypeResetItem(User::rosamel);
}

} // namespace

// The card and the date are taken by value, since the routine may still be suspended after the
// caller's own copies are gone.
Routine ResultEffect(NWLuckey::CardInfo card, std::string playDate) {
    switch (card.effect_type) {
    case Card::MoveToCity: co_await MyPiece()->PlayerJump(GridType::Station); break;
    case Card::MoveToItemShop: co_await MyPiece()->PlayerJump(GridType::Itemshop); break;
    case Card::Rosamel: co_await RosamelController::Instance()->ForceExit(false); break;
    case Card::Bargain: Impose(MasterBoarditemsDefine::BOARDITEM_LUCKY_BARGAIN); break;
    case Card::RewardUp: Impose(MasterBoarditemsDefine::BOARDITEM_LUCKY_REWARD_UP); break;
    case Card::JustStop: Impose(MasterBoarditemsDefine::BOARDITEM_LUCKY_JUST_STOP); break;
    // Measured to the server's play date and not to the present moment, so time spent in the
    // windows does not shift the harvest.
    case Card::Harvest: MyItems().AdjustHarvestTimeDecopartsData(1, UserDecopartsData::OffsetTo(playDate)); break;
    case Card::PetitReset: RestorePresents(); break;
    case Card::FastMove: Turn().PlayerExtMoveSet(ExtraSteps); break;
    // Coins and apples are added before the balloon opens, so the data is already up to date while
    // it shows.
    default: AddCurrency(card); co_await OpenItemGetDialog(GetEventItemId(card), card.item_num);
    }
}
