#pragma once

#include "foundation/Engine.h"
#include "social/presents/PresentCalls.h"

/// One present as the windows of the box hold it.
struct PresentItemData {
    using Action = Callback<void(const PresentItemData&)>;

    PresentItemData() = default;
    explicit PresentItemData(const NWPresentListGet::PresentInfo& info);
    explicit PresentItemData(const NWPresentReceive::PresentInfo& info);
    PresentItemData(int itemId, int count, std::string message);

    int PresentId = 0;
    int ItemId = 0;
    int Category = 0; ///< GameDefs::RewardItemType
    int ItemNum = 0;
    int HaveNum = 0;
    int LimitNum = 0;
    std::string Message;
    int TextId = 0;
    std::string LimitDate;
    int Status = 0; ///< MenuDefs::PresentStatus
    Action ClickAction;

    /// The part above the cap that receiving would discard; never below 0.
    int OverCap() const;
    /// What a receipt adds to the player's holdings: all of it, or for a present that discards its surplus only what
    /// fits under the cap; never below 0.
    int GrantedNum() const;
};

/// One row of the box: two presents, the second empty when the page has an odd number.
struct PresentBoxItemData {
    PresentBoxItemData(std::optional<PresentItemData> first, std::optional<PresentItemData> second,
                       const PresentItemData::Action& clickAction);

    std::array<std::optional<PresentItemData>, 2> ItemDataList;
};

/// The presents of a page as the server lists them.
std::vector<PresentItemData> PresentsOf(const std::vector<NWPresentListGet::PresentInfo>& list);
