#include "tools/rig/WalletCounters.h"

#include "data/user/MyData.h"
#include "data/user/UserProfileData.h"
#include "server/player/Holdings.h"

std::vector<WalletCounter> WalletCounters(server::Player& player) {
    const UserProfileData& client = MyProfile();
    const auto& wallet = player.State<server::Wallet>();
    return {
        {"coins", client.m_Coin, wallet.coins},
        {"apples", client.m_Apple, wallet.apples},
        {"diamonds", client.m_Gem, wallet.gems},
    };
}
