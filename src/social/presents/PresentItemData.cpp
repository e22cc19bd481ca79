/*
 * Brings the server's list and receipt records into the one form that the present windows use, and
 * works out from count, holding and cap what a receipt adds or discards.
 */
#include "social/presents/PresentItemData.h"

#include "data/defs/MenuDefs.h"

PresentItemData::PresentItemData(const NWPresentListGet::PresentInfo& info)
    : PresentId(info.present_id), ItemId(info.item_id), Category(info.category), ItemNum(info.count),
      HaveNum(info.have), LimitNum(info.max), Message(info.message), TextId(info.text_id), LimitDate(info.limit_date),
      Status(info.status) {}

// A receipt has no text id and no limit date, so both keep their defaults: the display then shows
// the message and hides the time limit.
PresentItemData::PresentItemData(const NWPresentReceive::PresentInfo& info)
    : PresentId(info.present_id), ItemId(info.item_id), Category(info.category), ItemNum(info.count),
      HaveNum(info.have), LimitNum(info.max), Message(info.message), Status(info.status) {}

PresentItemData::PresentItemData(int itemId, int count, std::string message)
    : ItemId(itemId), ItemNum(count), Message(std::move(message)) {}

int PresentItemData::OverCap() const {
    // With 30 in the present, 80 held and a cap of 100, 10 are over.
    return std::max(0, ItemNum + HaveNum - LimitNum);
}

// A count below zero, which only a damaged list can carry, grants nothing: a receipt never takes away.
int PresentItemData::GrantedNum() const {
    const int count = std::max(0, ItemNum);
    if (Status != static_cast<int>(MenuDefs::PresentStatus::CanReceiveOverDelete)) return count;
    // With 30 in the present, 80 held and a cap of 100, 20 are granted; a holding already at or
    // above the cap gives 0. The clamp needs an upper bound that is not negative, which count
    // guarantees.
    return std::clamp(LimitNum - HaveNum, 0, count);
}

PresentBoxItemData::PresentBoxItemData(std::optional<PresentItemData> first, std::optional<PresentItemData> second,
                                       const PresentItemData::Action& clickAction)
    : ItemDataList{std::move(first), std::move(second)} {
    for (auto& present : ItemDataList) {
        if (present) present->ClickAction = clickAction;
    }
}

std::vector<PresentItemData> PresentsOf(const std::vector<NWPresentListGet::PresentInfo>& list) {
    std::vector<PresentItemData> presents;
    for (const auto& info : list) {
        presents.emplace_back(info);
    }
    return presents;
}
