// What happens when the rival and the player meet.
#include "board/pieces/rival/RosamelPiece.h"

#include "board/chance/UnreadDraw.h"
#include "board/items/BoardItemManager.h"
#include "board/pieces/FriendPlayerController.h"
#include "board/pieces/FriendPlayerPiece.h"
#include "board/pieces/PieceCalls.h"
#include "board/pieces/PlayerPiece.h"
#include "board/pieces/rival/RosamelController.h"
#include "board/pieces/rival/RosamelEventWindow.h"
#include "board/pieces/rival/RosamelRules.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/BoardStage.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterBoarditemsDefine.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserDecopartsData.h"
#include "data/user/UserItemData.h"
#include "engine/util/Format.h"
#include "foundation/DebugCommon.h"
#include "foundation/sound/SoundUtil.h"
#include "ui/hud/ItemGetDialog.h"
#include "ui/hud/TalkCharacterManager.h"
#include "ui/screens/Dialogs.h"

using namespace MasterBoarditemsDefine;

namespace {

constexpr float FallSeconds = 0.4f;
constexpr float GloatSeconds = 1;
constexpr float ImposeSeconds = 3;

/// The loss itself comes with the server's next answer. Its balloon rises from above the player's head, clear of the
/// figure.
Routine ShowLoss(int itemId, std::optional<int> amount) {
    // The amount is empty when the server's answer held no card for the hit, so there is no number
    // to show and the balloon is left out.
    if (!amount) co_return;
    const ItemGetDialog::OpenParameter loss{
        .TargetPos2DCallback = [] { return GameCameraControllerUtil::GetPlayerOverheadScreenPosition(); },
        .ItemId = itemId,
        .ItemValue = *amount,
    };
    co_await ShowDialog(MenuDialogId::ItemGet, DialogParameter::With(loss), false);
}

Routine Impose(int itemId) {
    // When the manager refuses the item, neither the menu icon nor the effect changes.
    if (!BoardItemManager::Instance()->SetSystemUseItem(itemId, BoardItemManager::ItemUserType::rosamel, 1)) co_return;
    Hud().UpdateItemIcon();
    const Ref<Object> icon = PlayScreenEffect("EF_rosameru_ACicon", Hud().RosamelItemPos2D());
    // The guard destroys the icon whenever the routine ends, so it stays up for the wait below and
    // no longer.
    const Guard remove = Finally([icon] { icon->Destroy(); });
    co_await Seconds(ImposeSeconds);
}

/// The server emptied the harvests when it drew the card; they restart here from that same moment.
Routine ApplyPenalty(int itemId, std::optional<int> amount, const std::string& playDate) {
    switch (itemId) {
    case BOARDITEM_ROSAMEL_COIN_DOWN: co_await ShowLoss(GameDefs::GlobalMasterIdRange::Coin, amount); break;
    case BOARDITEM_ROSAMEL_APPLE_DOWN: co_await ShowLoss(GameDefs::GlobalMasterIdRange::Apple, amount); break;
    case BOARDITEM_ROSAMEL_HARVEST_LOST:
        Field().AllResetHarvestBatchObject(UserDecopartsData::OffsetTo(playDate));
        break;
    // Every other id is handed to BoardItemManager as an item that the rival uses on the player.
    default: co_await Impose(itemId);
    }
}

} // namespace

// One meeting from the fall to the exit. A paid badge replaces the server's draw, so the roulette
// runs only when none was used. The piece still exists afterwards: both callers, ExecuteEvent and
// PlayMoving, follow up with ResetRouteData, which destroys it.
Routine RosamelPiece::PlayContact(bool isTouchFromUser, Vec2 dir) {
    PenaltyPhase();
    co_await PlayCrash(dir);
    co_await CheckUsingBadge(isTouchFromUser);
    if (IsUsedBadge()) {
        co_await BadgeEventExecute();
        co_await PlayExit(ReturnPattern::badge);
    } else {
        co_await EventExecute(isTouchFromUser);
        co_await PlayExit(ReturnPattern::collision);
    }
}

void RosamelPiece::PenaltyPhase() {
    // The phase changes only when the player's own piece shares the cell.
    if (MyPiece() && MyPiece()->Position == Position) m_Phase = Phase::penalty;
}

// Also runs by itself when ExecuteEvent is called for someone other than the player. The pieces
// stay down when it returns; PlayRecover raises them later.
Routine RosamelPiece::PlayCrash(Vec2 dir) {
    for (const auto& piece : PiecesOnMyCell()) {
        piece->ChangeDirection(dir);
        piece->ChangeAnimation(MotionType::Down);
    }
    SoundUtil::PlaySE("SE_Rosamel_hit");
    MotionSet(MotionType::Idle);
    co_await Seconds(FallSeconds);
    co_await Gesture(MotionType::Happy, "SE_Rosamel_laugh");
    co_await Seconds(GloatSeconds);
}

// All of them, because a friend that was knocked over may have walked on meanwhile.
void RosamelPiece::PlayRecover() {
    for (const auto& piece : FindComponents<AvatarPiece>()) {
        if (piece->IsDown()) piece->ChangeAnimation(MotionType::Up);
    }
}

// Gathers the friends on this cell and, if he stands here too, the player, under their common base
// type so that PlayCrash can treat them alike.
std::vector<Ref<CharacterPieceBase>> RosamelPiece::PiecesOnMyCell() const {
    const auto friends = FriendPlayerController::Instance()->GetFriend(Position);
    std::vector<Ref<CharacterPieceBase>> pieces(friends.begin(), friends.end());
    if (MyPiece()->Position == Position) pieces.emplace_back(MyPiece());
    return pieces;
}

// Leaves its result in m_IsUsedBadge, which PlayContact reads next. It is cleared first, so a
// shortage or a "no" counts as not used.
Routine RosamelPiece::CheckUsingBadge(bool isTouchFromUser) {
    using namespace MasterTextHomeDefine;
    m_IsUsedBadge = false;
    const auto badges = MyItems().GetBoardItem(BOARDITEM_BLOCK_ROSAMEL);
    // A player with no entry for the badge owns 0.
    const int owned = badges ? badges->Num : 0;
    // The price depends on how many turns the rival has been out and on who walked into whom.
    const int cost = RosamelRules::GetBadgeNumFromTurn(RosamelController::Instance()->npcLeftTurn(), isTouchFromUser);
    if (owned < cost) {
        co_await ShowMessage("", Format(HomeText(ROSAMEL_BADGE_SHORTAGE), cost, owned));
        co_return;
    }
    // The text takes the price, the stock and what would remain: with 5 badges and a price of 3 it
    // gets 3, 5 and 2. Owning exactly the price is enough and leaves 0.
    if (!co_await AskYesNo("", Format(HomeText(ROSAMEL_BADGE_CONFIRM), cost, owned, owned - cost))) co_return;
    MyItems().AddBoardItem(BOARDITEM_BLOCK_ROSAMEL, -cost);
    co_await SendUseBadge(cost);
    // Set whatever the server answered, because the badges are already gone from the device.
    m_IsUsedBadge = true;
}

// The badges taken off here are not given back when the call fails.
Routine RosamelPiece::SendUseBadge(int useBadge) {
    const auto answer = co_await Call<NetworkRequestPurrelPinsUse>(useBadge);
    DebugCommon::Log(answer ? "NetworkRequestPurrelPinsUse Success" : "NetworkRequestPurrelPinsUse Fail");
}

// The draw is fetched before the window opens, so the reel only plays out a settled result. A
// failed call goes to the roulette as well: with key -1 and no cards, the window takes the reel of
// the player's level and draws by itself.
Routine RosamelPiece::EventExecute(bool isSelf) {
    const auto draw = co_await Call<NetworkRequestRosamelPlay>(isSelf ? 1 : 0);
    co_await TalkCharacterManager::Instance()->MoveIn(RosamelRules::CharacterId);
    PlayScreenEffect("EF_rosameru_win_in");
    // The server has taken a penalty that its answer cannot name, as a key that names none of its cards is read as
    // none. A reel landing here would show one that did not happen, and asked again the server would draw another.
    if (draw && draw.hit_key < 0) {
        co_await ReadBackAnUnreadDraw(MasterTextHomeDefine::ROSAMEL_ROULETTE_UNREAD);
    } else {
        co_await PlayRoulette(draw);
    }
    co_await TalkCharacterManager::Instance()->MoveOutEx();
}

// The draw is taken by value, so this routine keeps its own copy through all the waits below.
Routine RosamelPiece::PlayRoulette(NWRosamelPlay::Result draw) {
    std::optional<int> amount;
    // With three cards the keys 0 to 2 find an amount; -1 or 3 leaves it empty. The amount is
    // looked up here because the window hands back only a board item id.
    if (draw.hit_key >= 0 && std::cmp_less(draw.hit_key, draw.card_info.size()))
        amount = draw.card_info[draw.hit_key].item_num;
    const DialogValue result = co_await OpenRosamelEventWindow(draw.hit_key, draw.card_info);
    co_await Seconds(GloatSeconds);
    if (const auto* penalty = result.As<RosamelEventWindow::CloseParameter>())
        co_await ApplyPenalty(penalty->EventId, amount, draw.play_date);
}

RoutineOf<DialogValue> RosamelPiece::OpenRosamelEventWindow(int hitKey, std::vector<NWRosamelPlay::CardInfo> cardInfo) {
    const RosamelEventWindow::OpenParameter reel{hitKey, std::move(cardInfo)};
    co_return co_await ShowDialog(MenuDialogId::RosamelEvent, DialogParameter::With(reel), false);
}
