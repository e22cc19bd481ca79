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
#include "net/NetWorkError.h"
#include "net/banner/NetworkRequestBannerGet.h"
#include "net/login/NetworkRequestGameDataLoad.h"
#include "outfits/CordeCalls.h"
#include "shops/money/GlobalShopCalls.h"

namespace {

template <class Request, class... Arguments>
RoutineOf<bool> Load(Arguments... arguments) {
    co_return static_cast<bool>(co_await Call<Request>(arguments...));
}

/// A load of what the player owns. A login starts the records again from placeholders, so a load that failed would
/// leave the player with less than the server holds: after each error notice it is sent again, until it succeeds or
/// the error leads to the title.
template <class Request>
RoutineOf<bool> LoadHoldings() {
    const auto request = std::make_shared<Request>();
    request->m_ErrorHandling = ErrorHandling::RetryAndNoticeLoop;
    co_await Send(request);
    co_return static_cast<bool>(request->response());
}

/// The sendings of a read that fails, each told by its notice, after which the board goes on without it.
constexpr int MostSendsOfASideRead = 3;

/// A load of what the board can do without, but of which the device keeps no copy from its last session: the
/// festival's points and the effects in force. Left unread, the board would show none of them as though the server
/// had said so, so a read that failed is sent again after its notice, as the same request. It is not what the board
/// stands on, so after a few notices, or an error that leads to the title, the board goes on without it.
template <class Read>
RoutineOf<bool> LoadSideRead(Read read) {
    for (int sending = 1;; ++sending) {
        const auto answer = co_await read();
        const bool isLast = sending == MostSendsOfASideRead || NetWorkError::IsFatalError(answer.result_code);
        if (answer || isLast) co_return static_cast<bool>(answer);
    }
}

template <class Request>
RoutineOf<typename Request::Result> AnswerOf(std::shared_ptr<Request> request) {
    co_await Send(request);
    co_return request->response();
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
    const auto request = std::make_shared<NetworkRequestBoardItemEffect>();
    return LoadSideRead([request] { return AnswerOf(request); });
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
    const auto request = std::make_shared<NetworkRequestLimitedEventGet>(IsLoading);
    return LoadSideRead([request] { return LimitedEventAPI::ReadEvent(request); });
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
