/*
 * Turns the path of a server call into a new request of the matching class, for a fuzz target that
 * names calls by path. EveryCall lists a maker for each request, with its constructor arguments
 * bound in; MakersByPath runs each maker once to ask the request for its path, and files the maker
 * under it. MakeRequest keeps that map and runs the maker it finds. A request class can be reached
 * only through a line in EveryCall, so a new one needs its header and a line there.
 */
#include "tools/fuzz/answers/AllCalls.h"

#include "app/adverts/AdCalls.h"
#include "app/tutorial/TutorialCalls.h"
#include "board/chance/ChanceCalls.h"
#include "board/items/BoardItemCalls.h"
#include "board/pieces/FriendListCalls.h"
#include "board/pieces/PieceCalls.h"
#include "board/pieces/rival/RosamelCalls.h"
#include "board/turn/calls/DestinationCalls.h"
#include "board/turn/calls/MultiGoalCalls.h"
#include "board/turn/calls/NetworkRequestGoalArrival.h"
#include "board/turn/calls/NetworkRequestTurnEnd.h"
#include "board/turn/calls/ReviewCalls.h"
#include "board/turn/dice/DiceCalls.h"
#include "debug/DebugCalls.h"
#include "deco/DecoListCalls.h"
#include "deco/SaleCalls.h"
#include "deco/field/PlacementCalls.h"
#include "deco/harvest/DecoHarvestCalls.h"
#include "deco/menus/DecoLevelUpCalls.h"
#include "events/limited/LimitedEventCalls.h"
#include "events/login/LoginBonusCalls.h"
#include "missions/MissionCalls.h"
#include "net/banner/NetworkRequestBannerGet.h"
#include "net/login/AccountCalls.h"
#include "net/login/NetworkRequestGameDataLoad.h"
#include "net/login/NetworkRequestLogin.h"
#include "net/login/NetworkRequestNameCheck.h"
#include "net/login/StartChecks.h"
#include "outfits/CordeCalls.h"
#include "outfits/shop/CordeShopCalls.h"
#include "shops/DiamondBreakdownCalls.h"
#include "shops/ShopCalls.h"
#include "shops/gacha/GachaCalls.h"
#include "shops/money/GlobalShopCalls.h"
#include "shops/recycle/RecyclingShopCalls.h"
#include "social/FriendCalls.h"
#include "social/NetworkRequestFriendGood.h"
#include "social/NetworkRequestFriendMapGet.h"
#include "social/ProfileCalls.h"
#include "social/presents/PresentCalls.h"
#include "social/transport/HandOverCalls.h"

#include <functional>
#include <map>

namespace {

using Making = std::function<std::shared_ptr<NetworkRequestBase>()>;

// Request is named by the caller, while the argument types are deduced from the values. A bare {}
// has no type to deduce, which is why the empty lists in EveryCall are spelled std::vector<int>{}.
template <class Request, class... Arguments>
Making Maker(Arguments... arguments) {
    // The capture is by copy, because the maker outlives this call and its parameters. Each run
    // passes the captured values on as constants, so they are not moved out, and a second request
    // gets the same arguments as the first.
    return [=] { return std::make_shared<Request>(arguments...); };
}

/// Every request of the game, with arguments where it takes some.
std::vector<Making> EveryCall() {
    // The order matters only between requests with the same path, where the earlier line wins. The
    // arguments are fixed here: an input to the answer target chooses the path and the body, not
    // the values that the request is made with.
    return {
        Maker<NetworkRequestAccessCheck>(),
        Maker<NetworkRequestAdCheck>(),
        Maker<NetworkRequestAdGet>(),
        Maker<NetworkRequestAreaOpenList>(),
        Maker<NetworkRequestBannerGet>(),
        Maker<NetworkRequestBenriitemBuy>(),
        Maker<NetworkRequestBenriitemShopLineup>(),
        Maker<NetworkRequestBirthdayCheck>(),
        Maker<NetworkRequestBirthdaySet>(),
        Maker<NetworkRequestBoardItemEffect>(),
        Maker<NetworkRequestBoardItemGet>(),
        Maker<NetworkRequestBoardItemTrade>(),
        Maker<NetworkRequestBoardItemUse>(),
        Maker<NetworkRequestClientChange>(),
        Maker<NetworkRequestCordeChange>(),
        Maker<NetworkRequestCordeListGet>(),
        Maker<NetworkRequestCordeSetChange>(),
        Maker<NetworkRequestCordeSetGet>(),
        Maker<NetworkRequestCordeShopBuy>(),
        Maker<NetworkRequestCordeShopListGet>(),
        Maker<NetworkRequestCrystalGet>(),
        Maker<NetworkRequestDebugAllHarvest>(),
        Maker<NetworkRequestDebugAreaOpen>(),
        Maker<NetworkRequestDecoBuild>(1, 0, false, 0, 0, std::vector<int>{}),
        Maker<NetworkRequestDecoFlip>(),
        Maker<NetworkRequestDecoHarvest>(std::vector<int>{}, false),
        Maker<NetworkRequestDecoLevelUp>(0, 0, 10, 2),
        Maker<NetworkRequestDecoListGet>(),
        Maker<NetworkRequestDecoMove>(1, 0, false, 0, 0, std::vector<int>{}),
        Maker<NetworkRequestDecoRemove>(),
        Maker<NetworkRequestDecoRemoveArea>(),
        Maker<NetworkRequestDecoRipen>(),
        Maker<NetworkRequestDecoSale>(std::vector<int>{}, false),
        Maker<NetworkRequestDiamondBreakdown>(),
        Maker<NetworkRequestDiceRecovery>(true),
        Maker<NetworkRequestDiceUse>(),
        Maker<NetworkRequestDistinationAdd>(),
        Maker<NetworkRequestDistinationShuffle>(std::vector<int>{}, std::vector<int>{}, false),
        Maker<NetworkRequestEventPointRewardListGet>(),
        Maker<NetworkRequestEventRankingPageGet>(),
        Maker<NetworkRequestEventRankingRewardGet>(),
        Maker<NetworkRequestEventRankingRewardListGet>(),
        Maker<NetworkRequestFieldDevelopment>(0, 0),
        Maker<NetworkRequestFieldListGet>(),
        Maker<NetworkRequestFriendDecoHarvest>(),
        Maker<NetworkRequestFriendGood>(),
        Maker<NetworkRequestFriendListGet>(),
        Maker<NetworkRequestFriendListGetByTurn>(),
        Maker<NetworkRequestFriendMapGet>(),
        Maker<NetworkRequestFriendRemoval>(),
        Maker<NetworkRequestFriendRequest>(),
        Maker<NetworkRequestFriendRequestAccept>(),
        Maker<NetworkRequestFriendRequestCancel>(),
        Maker<NetworkRequestFriendRequestRefusal>(),
        Maker<NetworkRequestFriendSearch>(std::string("12345678")),
        Maker<NetworkRequestFriendTabListGet>(),
        Maker<NetworkRequestFriendWishAccept>(),
        Maker<NetworkRequestFriendWishDiceGet>(),
        Maker<NetworkRequestFriendWishRequest>(),
        Maker<NetworkRequestGachaDetail>(),
        Maker<NetworkRequestGachaListGet>(),
        Maker<NetworkRequestGachaPlay>(0, 0, 0, 0, 30),
        Maker<NetworkRequestGameDataLoad>(),
        Maker<NetworkRequestGlobalShopBuyCoin>(),
        Maker<NetworkRequestGlobalShopBuyGem>(),
        Maker<NetworkRequestGlobalShopLineup>(),
        Maker<NetworkRequestGoalArrival>(0, NetworkRequestGoalArrival::State::Arrival),
        Maker<NetworkRequestHandOverCodeCheck>(),
        Maker<NetworkRequestHandOverCodeCreate>(),
        Maker<NetworkRequestHandOverCodeInput>(),
        Maker<NetworkRequestInitChange>(),
        Maker<NetworkRequestInitReg>(),
        Maker<NetworkRequestLimitedEventGet>(),
        Maker<NetworkRequestLogin>(false),
        Maker<NetworkRequestLoginBonusCheck>(),
        Maker<NetworkRequestLoginBonusGet>(),
        Maker<NetworkRequestLoginBonusPickupView>(),
        Maker<NetworkRequestLuckey>(),
        Maker<NetworkRequestMaintenanceCheck>(),
        Maker<NetworkRequestMissionCategoryReset>(),
        Maker<NetworkRequestMissionDelete>(),
        Maker<NetworkRequestMissionListGet>(),
        Maker<NetworkRequestMissionRegist>(),
        Maker<NetworkRequestMissionReward>(),
        Maker<NetworkRequestMissionUpdate>(),
        Maker<NetworkRequestMultiGoalArrival>(),
        Maker<NetworkRequestMultiGoalNowInformation>(),
        Maker<NetworkRequestMultiGoalTodaySchedule>(),
        Maker<NetworkRequestMutterChange>(),
        Maker<NetworkRequestNameChange>(),
        Maker<NetworkRequestNameCheck>(),
        Maker<NetworkRequestNpcPass>(),
        Maker<NetworkRequestPresentDelete>(),
        Maker<NetworkRequestPresentListGet>(),
        Maker<NetworkRequestPresentReceive>(),
        Maker<NetworkRequestProfChange>(1),
        Maker<NetworkRequestPurrelPinsUse>(),
        Maker<NetworkRequestRecommendBuy>(),
        Maker<NetworkRequestRecommendShopLineup>(),
        Maker<NetworkRequestRecovery>(),
        Maker<NetworkRequestRecycleLineupGet>(1, MenuDefs::PaymentType::Diamond, 10),
        Maker<NetworkRequestRecycleTrade>(1, MenuDefs::PaymentType::Diamond, 10),
        Maker<NetworkRequestReviewCheck>(),
        Maker<NetworkRequestReviewReward>(),
        Maker<NetworkRequestRosamelAppear>(),
        Maker<NetworkRequestRosamelMove>(),
        Maker<NetworkRequestRosamelPlay>(),
        Maker<NetworkRequestRosamelReturn>(),
        Maker<NetworkRequestRoulette>(),
        Maker<NetworkRequestRouteBlockSet>(),
        Maker<NetworkRequestSaleApple>(5, 10),
        Maker<NetworkRequestSaleCrystal>(0, 0, 0),
        Maker<NetworkRequestSalePrice>(),
        Maker<NetworkRequestShopBuy>(0, 0, 1, CallPrice{"purrel_coins_num", 100}),
        Maker<NetworkRequestShopLineup>(),
        Maker<NetworkRequestTurnEnd>(0, 0, 0),
        Maker<NetworkRequestTutorialEnd>(),
        Maker<NetworkRequestUserProfileGet>(),
    };
}

/// The makers by path. Where two requests share a path, the first one stands for it.
std::map<std::string, Making, std::less<>> MakersByPath() {
    // std::less<> compares the keys with a std::string_view directly, so the lookup in MakeRequest
    // needs no temporary string.
    std::map<std::string, Making, std::less<>> makers;
    // The loop keeps the returned vector alive until it ends, and the reference is not const so
    // that each maker can be moved out.
    for (Making& maker : EveryCall()) {
        // Only a request object can tell its path, so one is made here and dropped at the end of
        // the line, after the path has been copied into a string of its own. This must come before
        // the move below, after which maker may no longer hold a function.
        const std::string path(maker()->Path());
        // emplace leaves an existing entry alone, so a second request with the same path changes
        // nothing. Assigning through makers[path] would let the last one win instead.
        makers.emplace(path, std::move(maker));
    }
    return makers;
}

} // namespace

// The path must match in full, case included. Each successful call makes a fresh object, so what
// an answer did to one request does not carry over to the next. On null the answer target ends the
// input before it restores the player's data.
std::shared_ptr<NetworkRequestBase> MakeRequest(std::string_view path) {
    // Built at the first call and kept until the program ends. The listed requests are therefore
    // all constructed once during that call, and the answer target has its client logged in before
    // it gets here.
    static const auto makers = MakersByPath();
    const auto found = makers.find(path);
    return found == makers.end() ? nullptr : found->second();
}
