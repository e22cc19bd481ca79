#include "tools/soak/Pursuit.h"

#include "board/items/BoardItemManager.h"
#include "board/pieces/FriendPlayerPiece.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/turn/BoardStage.h"
#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "engine/core/EnumNames.h"
#include "engine/graphics/BoxCollider2D.h"
#include "tools/soak/PursuitPreparations.h"
#include "tools/soak/Soak.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace {

/// How long a player who harvests stays away between two turns, enough for most decorations to ripen.
constexpr double HoursBetweenHarvests = 1;
/// Each action is taken that often after the turns, enough for each tab or window that it turns to in turn.
constexpr int RoundsOfEveryPursuit = 4;

/// The action that makes each call.
constexpr std::pair<std::string_view, Pursuit> Actions[] = {
    {"shop/buy", Pursuit::Shop},
    {"deco/build", Pursuit::Build},
    {"deco/harvest", Pursuit::Harvest},
    {"mission/reward", Pursuit::Report},
    {"review/check", Pursuit::Report},
    {"review/reward", Pursuit::Review},
    {"boarditem/use", Pursuit::UseItem},
    {"loginbonus/check", Pursuit::NewDay},
    {"loginbonus/get", Pursuit::NewDay},
    {"loginbonus/pickup/view", Pursuit::NewDay},
    {"friend/profile", Pursuit::FriendProfile},
    {"board/rosamelevent/play", Pursuit::Rival},
    {"user/entry", Pursuit::FreshAccount},
    {"user/name/check", Pursuit::FreshAccount},
    {"tutorial/end", Pursuit::FreshAccount},
    {"gacha/list", Pursuit::Gacha},
    {"gacha/detail", Pursuit::GachaPrizes},
    {"gacha/play", Pursuit::Gacha},
    {"sale/price", Pursuit::SellApples},
    {"sale/apple", Pursuit::SellApples},
    {"sale/crystal", Pursuit::SellCrystal},
    {"deco/sale", Pursuit::SellDecoration},
    {"user/present/list", Pursuit::OpenPresent},
    {"user/present/open", Pursuit::OpenPresent},
    {"deco/strengthen", Pursuit::Strengthen},
    {"corde/shop/list", Pursuit::BuyOutfit},
    {"corde/shop/buy", Pursuit::BuyOutfit},
    {"corde/change", Pursuit::Wear},
    {"corde/set", Pursuit::Wear},
    {"gshop/list", Pursuit::BuyCurrency},
    {"gshop/recommend/list", Pursuit::BuyCurrency},
    {"gshop/utility/list", Pursuit::BuyCurrency},
    {"gshop/birthday/check", Pursuit::BuyCurrency},
    {"gshop/buy/coin", Pursuit::BuyCurrency},
    {"gshop/buy/gem", Pursuit::BuyCurrency},
    {"gshop/recommend/buy", Pursuit::BuyCurrency},
    {"gshop/utility/buy", Pursuit::BuyCurrency},
    {"recycle/lineup", Pursuit::Recycle},
    {"recycle/trade", Pursuit::Recycle},
    {"friend/list", Pursuit::FriendList},
    {"friend/request/accept", Pursuit::Wish},
    {"friend/wish/request", Pursuit::Wish},
    {"friend/wish/accept", Pursuit::WishAnswer},
    {"friend/wish/get/dice", Pursuit::Wish},
    {"friend/search", Pursuit::FriendRequest},
    {"friend/request", Pursuit::FriendRequest},
    {"friend/request/cancel", Pursuit::FriendRequest},
    {"friend/request/refusal", Pursuit::FriendRequest},
    {"friend/removal", Pursuit::FriendRemoval},
    {"friend/map", Pursuit::Visit},
    {"friend/harvest", Pursuit::Visit},
    {"friend/good", Pursuit::Visit},
    {"event/point_reward_list", Pursuit::Festival},
    {"event/reward_list", Pursuit::Festival},
    {"event/rank", Pursuit::Festival},
    {"event/reward", Pursuit::FestivalPrize},
    {"multigoal/goal", Pursuit::Race},
    {"goalcity/shuffle/2", Pursuit::Shuffle},
    {"board/blockway/set", Pursuit::RoadBlock},
    {"board/purrelpins/use", Pursuit::Badge},
    {"boarditem/trade", Pursuit::Exchange},
    {"deco/ripen", Pursuit::Ripen},
    {"dice/recovery", Pursuit::Refill},
    {"user/name/change", Pursuit::Rename},
    {"user/mutter/change", Pursuit::Message},
    {"user/diamond/breakdown", Pursuit::DiamondBreakdown},
    {"cmbonus/get", Pursuit::Advert},
    // After the currency shop's calls, so that its preparation, which knows an adult's birth month, comes first.
    {"gshop/birthday/set", Pursuit::BirthMonth},
    {"deco/movement", Pursuit::MoveDecoration},
    {"deco/reverse", Pursuit::TurnDecoration},
    {"deco/removal", Pursuit::StoreDecoration},
    {"field/development", Pursuit::DevelopLand},
    // Last, since it clears a whole region of what the others arrange.
    {"deco/removal/region", Pursuit::StoreRegion},
};

} // namespace

Pursuit PursuitOf(std::string_view path) {
    for (const auto& [call, pursuit] : Actions) {
        if (call == path) return pursuit;
    }
    return Pursuit::None;
}

std::vector<std::string_view> PursuedPaths() {
    std::vector<std::string_view> paths;
    for (const auto& [call, pursuit] : Actions) {
        paths.push_back(call);
    }
    return paths;
}

std::vector<Pursuit> EveryPursuit() {
    std::vector<Pursuit> every;
    for (const auto& [call, pursuit] : Actions) {
        if (std::ranges::find(every, pursuit) == every.end()) every.push_back(pursuit);
    }
    return every;
}

void Soak::PursueTheDamagedCall() {
    if (IsDamageWalkUnfinished()) Pursue(m_Pursuit);
}

// Those actions that the turn brings only now and then; the others are taken where the turn comes to them.
void Soak::Pursue(Pursuit pursuit) {
    ++m_TimesPursued[pursuit];
    switch (pursuit) {
    case Pursuit::Shop: BuyAtTheItemShop(); break;
    case Pursuit::UseItem: UseAnItem(); break;
    case Pursuit::FriendProfile: OpenAFriendsProfile(); break;
    // Building spends the apples that the harvests bring.
    case Pursuit::Harvest:
    case Pursuit::Build: ComeBackLater(); break;
    case Pursuit::NewDay: ComeBackTheNextDay(); break;
    case Pursuit::Gacha: PlayAGacha(); break;
    case Pursuit::GachaPrizes: LookAtAGachasPrizes(); break;
    case Pursuit::SellApples: SellApples(); break;
    case Pursuit::SellCrystal: SellACrystal(); break;
    case Pursuit::SellDecoration: m_Decorator.SellAStoredCopy(); break;
    case Pursuit::OpenPresent: OpenAPresent(); break;
    case Pursuit::Strengthen: m_Decorator.StrengthenOnce(); break;
    case Pursuit::BuyOutfit: BuyAnOutfitPart(); break;
    case Pursuit::Wear: WearSomethingElse(); break;
    case Pursuit::BuyCurrency: BuyInTheCurrencyShop(); break;
    case Pursuit::Recycle: TradeAtTheRecyclingShop(); break;
    case Pursuit::Wish: AnswerFriendsWishes(); break;
    case Pursuit::WishAnswer: AnswerWishesEveryDay(); break;
    case Pursuit::FriendList: LookAtTheFriendList(); break;
    case Pursuit::FriendRequest: AskAStrangerAndThinkBetter(); break;
    case Pursuit::FriendRemoval: EndAFriendship(); break;
    case Pursuit::Visit: VisitAFriend(); break;
    case Pursuit::Festival: LookAtTheFestival(); break;
    case Pursuit::FestivalPrize: ComeBackForTheFestivalsPrize(); break;
    case Pursuit::Race: ComeBackForARace(); break;
    case Pursuit::Shuffle: ShuffleTheDestinations(); break;
    case Pursuit::Badge:
    case Pursuit::RoadBlock: ComeBackForTheRival(); break;
    case Pursuit::Exchange: TradeATicket(); break;
    case Pursuit::Ripen: RipenTheLand(); break;
    case Pursuit::Refill: RefillTheMoves(); break;
    case Pursuit::Rename: RenameOneself(); break;
    case Pursuit::Message: WriteANewMessage(); break;
    case Pursuit::DiamondBreakdown: LookAtTheDiamondsBreakdown(); break;
    case Pursuit::Advert: WatchAnAdvert(); break;
    case Pursuit::BirthMonth: GiveTheBirthMonth(); break;
    case Pursuit::MoveDecoration: MoveADecoration(); break;
    case Pursuit::TurnDecoration: TurnADecoration(); break;
    case Pursuit::StoreDecoration: StoreADecoration(); break;
    case Pursuit::StoreRegion: StoreARegion(); break;
    case Pursuit::DevelopLand: DevelopABlock(); break;
    default: break;
    }
    CloseWhatIsOpen();
}

// After the turns, as a player who has played long enough to hold what each action spends: the account is given it,
// the game started again, and each action taken once on the board, each checked against the server's holdings.
void Soak::TryEveryPursuit() {
    try {
        for (const Pursuit pursuit : EveryPursuit()) {
            PrepareFor(pursuit, Server(), m_Uiid);
        }
        Launch();
        for (int round = 0; round < RoundsOfEveryPursuit; ++round) {
            for (const Pursuit pursuit : EveryPursuit()) {
                TryAPursuit(pursuit);
            }
        }
    } catch (const RigError& error) {
        NoteStuck(error);
    }
}

void Soak::TryAPursuit(Pursuit pursuit) {
    GoToBoard();
    WaitForTurn();
    Pursue(pursuit);
    WaitForTurn();
    if (IsAboutTheRival(pursuit)) PlayTowardsTheRival(pursuit);
    if (m_Options.faults == 0) CheckHoldings(fmt::format("the pursuit {}", EnumName(pursuit)));
    NoteCalledPaths();
    // An item used switches off every cell of the item window until the turn is over, the crystals' that are sold
    // from it too: the next action starts at a new turn.
    if (BoardItemManager::Instance()->IsNowTurnItemUsed()) ThrowAndWalk();
}

// Counted from 0, the one under way included.
int Soak::TimesPursued(Pursuit pursuit) const {
    const auto found = m_TimesPursued.find(pursuit);
    return found == m_TimesPursued.end() ? 0 : found->second - 1;
}

bool Soak::IsPursuing(Pursuit pursuit) {
    return m_Trying == pursuit || (m_Pursuit == pursuit && IsDamageWalkUnfinished());
}

bool Soak::HasMadeTheCallsOf(Pursuit pursuit) {
    NoteCalledPaths();
    return std::ranges::all_of(Actions, [this, pursuit](const auto& action) {
        return action.second != pursuit || m_Report.pathsCalled.contains(std::string(action.first));
    });
}

// The keepings are noted again, with what the preparation gave.
void Soak::PrepareForThePursuit() {
    PrepareFor(m_Pursuit, Server(), m_Uiid);
    NoteHeldAtTheDamage();
}

void Soak::ComeBackLater() {
    SkipTime(TimeSpan::FromHours(HoursBetweenHarvests));
}

// A whole day later is always the next game day, whenever in the day it turns.
void Soak::ComeBackTheNextDay() {
    ComeBackAfter(TimeSpan::FromHours(24));
}

void Soak::ComeBackAfter(TimeSpan away, const std::function<void()>& whileAway) {
    SkipTime(away);
    if (whileAway) whileAway();
    Launch();
    GoToBoard();
    WaitForTurn();
}

// Another traveller's piece, brought into view and tapped where it takes a touch, as a curious player does; its
// profile is closed again.
void Soak::OpenAFriendsProfile() {
    for (const Ref<FriendPlayerPiece>& piece : FindComponents<FriendPlayerPiece>()) {
        const Ref<BoxCollider2D> collider = piece->GetObject().GetInChildren<BoxCollider2D>();
        if (!piece->GetUserData() || !collider) continue;
        GameCameraControllerUtil::SetCameraToGrid(piece->Position.x, piece->Position.y);
        Wait(TouchGuardSeconds);
        const Vec3 world = collider->GetObject().ToWorldPoint({collider->offset, 0});
        TapAt(BoardCamera().GetWorld2Screen(world.x, world.y));
        ListenUntil(MenuDialogId::Profile);
        return;
    }
}

// One of the held items that the first page of the item window offers, such as a die; an item that asks for more,
// as a warp does for its city, is left by the back key.
void Soak::UseAnItem() {
    std::vector<int> held;
    for (const UserBoardItemData& item : MyItems().BoardItemList()) {
        if (item.Num > 0) held.push_back(item.MasterId);
    }
    if (TapAnItem("", held)) TapIfInReach("yes", 1);
}

bool IsAboutTheRival(Pursuit pursuit) {
    return pursuit == Pursuit::Badge || pursuit == Pursuit::RoadBlock;
}

bool IsAboutFriends(Pursuit pursuit) {
    constexpr Pursuit WithFriends[] = {Pursuit::Wish,          Pursuit::WishAnswer,    Pursuit::FriendList,
                                       Pursuit::FriendRequest, Pursuit::FriendRemoval, Pursuit::Visit};
    return std::ranges::count(WithFriends, pursuit) > 0;
}
