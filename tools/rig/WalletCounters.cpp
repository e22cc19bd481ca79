#include "tools/rig/WalletCounters.h"

#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "server/player/EventPoints.h"
#include "server/player/Holdings.h"
#include "server/player/PresentBox.h"

std::vector<WalletCounter> WalletCounters(server::Player& player) {
    const UserProfileData& client = MyProfile();
    const auto& wallet = player.State<server::Wallet>();
    return {
        {"coins", client.m_Coin, wallet.coins},
        {"apples", client.m_Apple, wallet.apples},
        {"diamonds", client.m_Gem, wallet.gems},
    };
}

// Until the device has heard of a festival that has begun, as before the first answer after 04:00, it has no points of
// it to compare.
std::vector<WalletCounter> FestivalPoints(server::Player& player) {
    const int festival = server::RunningEventId(player.game);
    if (festival == 0 || festival != MyProfile().GetNowLimitedEventId()) return {};
    const UserEventPointData* points = MyItems().GetEventPointData(festival);
    return {{"festival points", points ? points->Num : 0, server::EventPointsOf(player, festival)}};
}

WalletCounter PresentsWaiting(server::Player& player) {
    return {"presents in the box", MyProfile().NotificationCount(MenuDefs::GlobalMenuType::MailBox),
            std::ssize(player.State<server::PresentBox>().presents)};
}
