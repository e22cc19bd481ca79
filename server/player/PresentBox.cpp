#include "server/player/PresentBox.h"

namespace server {

void SendPresent(Player& player, const Reward& reward, const std::string& message, int textId) {
    PresentBox& box = player.State<PresentBox>();
    box.presents.push_back({++box.lastId, reward, message, textId, player.game.now});
}

} // namespace server
