#pragma once

#include "server/player/Rewards.h"

#include <optional>

namespace server {

struct Present {
    int id = 0;
    Reward reward;
    std::string message;
    /// When above 0, the client shows this master text in place of the message.
    int textId = 0;
    Time sentAt = 0;

    STORED(Present, id, reward, message, textId, sentAt)
};

/// What waits for a player to take it, oldest first.
struct PresentBox {
    static constexpr auto Key = "presents";

    std::vector<Present> presents;
    int lastId = 0;

    STORED(PresentBox, presents, lastId)
};

/// Sends REWARD to the box, and answers what waits there for it: the reward, or what stands in its place (the outfit
/// shop's price of an outfit part that could never be received), or none where nothing does.
std::optional<Reward> SendPresent(Player& player, const Reward& reward, const std::string& message, int textId = 0);

} // namespace server
