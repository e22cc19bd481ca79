#include "data/user/StartUpLoads.h"

#include "app/adverts/AdCalls.h"
#include "board/items/BoardItemCalls.h"
#include "board/pieces/FriendListCalls.h"
#include "board/turn/calls/DestinationCalls.h"
#include "board/turn/calls/MultiGoalCalls.h"
#include "data/user/UserProfileData.h"
#include "deco/DecoListCalls.h"
#include "events/limited/LimitedEventCalls.h"
#include "events/login/LoginBonusCalls.h"
#include "foundation/Engine.h"
#include "missions/MissionCalls.h"
#include "net/banner/NetworkRequestBannerGet.h"
#include "net/login/NetworkRequestGameDataLoad.h"
#include "outfits/CordeCalls.h"
#include "shops/money/GlobalShopCalls.h"

namespace {

template <class Request, class... Arguments>
RoutineOf<bool> Load(Arguments... arguments) {
    co_return static_cast<bool>(co_await Call<Request>(arguments...));
}

/// A request of a load of what the player holds: what he owns, the festival's points and the effects in force. A login
/// starts the records again from placeholders, and the device keeps no copy of the points or the effects from its last
/// session, so a load that failed would leave the player with less than the server holds: after each error notice it
/// is sent again, until it succeeds or the error leads to the title.
template <class Request, class... Arguments>
std::shared_ptr<Request> HoldingsRequest(Arguments... arguments) {
    const auto request = std::make_shared<Request>(arguments...);
    request->m_ErrorHandling = ErrorHandling::RetryAndNoticeLoop;
    return request;
}

template <class Request>
RoutineOf<bool> LoadHoldings() {
    const auto request = HoldingsRequest<Request>();
    co_await Send(request);
    co_return static_cast<bool>(request->response());
}

RoutineOf<bool> LoadDecoPartsDataFromAPI() {
    return LoadHoldings<NetworkRequestDecoListGet>();
}

RoutineOf<bool> LoadGameDataFromAPI() {
    return Load<NetworkRequestGameDataLoad>();
}

RoutineOf<bool> LoadBoardDataFromAPI() {
    return LoadHoldings<NetworkRequestFieldListGet>();
}

RoutineOf<bool> LoadBoardItemDataFromAPI() {
    return LoadHoldings<NetworkRequestBoardItemGet>();
}

RoutineOf<bool> LoadCrystalDataFromAPI() {
    return LoadHoldings<NetworkRequestCrystalGet>();
}

RoutineOf<bool> LoadAreaOpenListDataFromAPI() {
    return Load<NetworkRequestAreaOpenList>();
}

RoutineOf<bool> LoadBoardItemEffectFromAPI() {
    return LoadHoldings<NetworkRequestBoardItemEffect>();
}

RoutineOf<bool> LoadFriendListDataFromAPI() {
    return Load<NetworkRequestFriendListGet>();
}

RoutineOf<bool> LoadMissionListDataFromAPI() {
    return Load<NetworkRequestMissionListGet>();
}

RoutineOf<bool> LoadCordeListDataFromAPI() {
    return LoadHoldings<NetworkRequestCordeListGet>();
}

RoutineOf<bool> LoadCordeSetDataFromAPI() {
    return Load<NetworkRequestCordeSetGet>();
}

RoutineOf<bool> LoadMultiGoalFromAPI() {
    return Load<NetworkRequestMultiGoalNowInformation>();
}

RoutineOf<bool> LoadBirthdayFromAPI() {
    return Load<NetworkRequestBirthdayCheck>();
}

RoutineOf<bool> LoadLoginBonusCheckFromAPI() {
    return Load<NetworkRequestLoginBonusCheck>();
}

RoutineOf<bool> LoadAdCheckFromAPI() {
    return Load<NetworkRequestAdCheck>();
}

RoutineOf<bool> LoadMultiGoalScheduleFromAPI() {
    return Load<NetworkRequestMultiGoalTodaySchedule>();
}

RoutineOf<bool> LoadEventDetailDataFromAPI() {
    constexpr int IsLoading = 0;
    const auto answer = co_await LimitedEventAPI::ReadEvent(HoldingsRequest<NetworkRequestLimitedEventGet>(IsLoading));
    co_return static_cast<bool>(answer);
}

/// The shop's mark counts the first tab that has a sale, or else the first that has a limited offer. An answer without
/// either leaves the mark as it is.
void MarkShopNotice(const TabMarks& marks) {
    std::vector<int> counts = marks.tab_sale;
    counts.insert(counts.end(), marks.tab_limit.begin(), marks.tab_limit.end());
    const auto first = std::ranges::find_if(counts, [](int count) { return count != 0; });
    if (first != counts.end()) MyProfile().NotificationCount(MenuDefs::GlobalMenuType::Shop) = *first;
}

RoutineOf<bool> LoadRecommendShopDataFromAPI() {
    const auto answer = co_await Call<NetworkRequestRecommendShopLineup>();
    if (answer) MarkShopNotice(answer);
    co_return static_cast<bool>(answer);
}

RoutineOf<bool> LoadRotationBannerDataFromAPI() {
    const auto answer = co_await Call<NetworkRequestBannerGet>(NWBannerGet::BANNER_ID::Rotation);
    if (answer) MyProfile().SetupRotationBannerList(answer.Banner);
    co_return static_cast<bool>(answer);
}

constexpr StartUpLoad Loads[] = {
    {LoadDecoPartsDataFromAPI},      {LoadGameDataFromAPI, true},  {LoadBoardDataFromAPI},
    {LoadBoardItemDataFromAPI},      {LoadCrystalDataFromAPI},     {LoadAreaOpenListDataFromAPI},
    {LoadBoardItemEffectFromAPI},    {LoadFriendListDataFromAPI},  {LoadMissionListDataFromAPI},
    {LoadCordeListDataFromAPI},      {LoadCordeSetDataFromAPI},    {LoadMultiGoalFromAPI},
    {LoadBirthdayFromAPI},           {LoadLoginBonusCheckFromAPI}, {LoadAdCheckFromAPI},
    {LoadMultiGoalScheduleFromAPI},  {LoadEventDetailDataFromAPI}, {LoadRecommendShopDataFromAPI},
    {LoadRotationBannerDataFromAPI},
};

} // namespace

std::span<const StartUpLoad> StartUpLoads() {
    return Loads;
}
