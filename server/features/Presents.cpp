// The present box: what waits for a player, page by page, and the taking of it.
#include "server/Feature.h"

namespace server {
namespace {

constexpr int PageSize = 10;

/// The client's numbers for what it may do with a present.
enum class PresentStatus {
    Full = 0,
    CanReceive = 1,
    CanReceiveOverDelete = 2,
    CanReceiveOverGet = 3,
    FullDecoParts = 4
};

PresentStatus StatusOf(Player& player, const Reward& reward) {
    const int cap = Cap(player, reward.type, reward.id);
    const int room = std::max(cap - Held(player, reward.type, reward.id), 0);
    if (reward.type == RewardType::Decoration) {
        return room >= reward.count ? PresentStatus::CanReceive : PresentStatus::FullDecoParts;
    }
    if (cap == 0) return PresentStatus::CanReceiveOverGet;
    if (room >= reward.count) return PresentStatus::CanReceive;
    return room > 0 && reward.type != RewardType::OutfitPart ? PresentStatus::CanReceiveOverDelete
                                                             : PresentStatus::Full;
}

Json Describe(Player& player, const Present& present) {
    const Reward& reward = present.reward;
    return {
        {"user_id", player.id},
        {"present_id", present.id},
        {"is_open", 0},
        {"item_id", reward.id},
        {"category", static_cast<int>(reward.type)},
        {"message", present.message},
        {"text_id", present.textId},
        {"present_type", 0},
        {"count", reward.count},
        {"limit_date", ""},
        {"send_date", FormatTime(present.sentAt)},
        {"max", Cap(player, reward.type, reward.id)},
        {"have", Held(player, reward.type, reward.id)},
        {"status", static_cast<int>(StatusOf(player, reward))},
    };
}

/// Page 0 is the first; a page past the end is the last.
Json ListPresents(Call& call) {
    Player& player = call.Caller();
    const auto& presents = player.State<PresentBox>().presents;
    const int pages = std::max(1, (static_cast<int>(presents.size()) + PageSize - 1) / PageSize);
    const int page = std::clamp(call.Int("page"), 1, pages);
    Json shown = Json::array();
    for (int index = (page - 1) * PageSize; index < std::min<int>(page * PageSize, std::ssize(presents)); ++index) {
        shown.push_back(Describe(player, presents[index]));
    }
    return {{"PresentList", shown}, {"Page", page}, {"PageAll", pages}};
}

/// Gives each present as far as it fits. One that does not fit at all stays in the box and is not answered. A present
/// leaves the box before it is given, since what it gives may send more presents, such as a festival's point rewards.
Json OpenPresents(Call& call) {
    Player& player = call.Caller();
    auto& presents = player.State<PresentBox>().presents;
    const std::vector<int> ids = call.Ints("present_ids");
    Require(!ids.empty(), Status::InvalidRequest);
    Json opened = Json::array();
    for (const int id : ids) {
        const auto present = std::ranges::find(presents, id, &Present::id);
        Require(present != presents.end());
        const PresentStatus status = StatusOf(player, present->reward);
        if (status != PresentStatus::CanReceive && status != PresentStatus::CanReceiveOverDelete) continue;
        Json described = Describe(player, *present);
        described.erase("text_id");
        described.erase("limit_date");
        const Reward reward = present->reward;
        presents.erase(present);
        GrantUpToCap(player, reward);
        opened.push_back(std::move(described));
    }
    Require(!opened.empty());
    return {{"Open", opened}};
}

Json DeletePresent(Call& call) {
    auto& presents = call.Caller().State<PresentBox>().presents;
    Require(std::erase_if(presents, [id = call.Int("id")](const Present& present) { return present.id == id; }) > 0);
    return Json::object();
}

const Route routes[] = {
    {"user/present/list", ListPresents},
    {"user/present/open", OpenPresents},
    {"user/present/delete", DeletePresent},
};

} // namespace
} // namespace server
