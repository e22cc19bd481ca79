#pragma once

#include "events/limited/LimitedEventRankingScroll.h"
#include "ui/widgets/UITableViewCell.h"

namespace engine {
class Image;
} // namespace engine

class LimitedEventUserInfoDisplay;

/// A row of the event ranking. The player's own row is marked; a tap on another player's opens his profile, and its
/// button visits his map.
class LimitedEventRankingScrollItem : public UITableViewCell<LimitedEventRankingScrollData> {
public:
    static constexpr auto MyDataColor = "#FFFF80FF";
    static constexpr auto OtherDataColor = "#FFFFFFFF";

    void UpdateContent(const LimitedEventRankingScrollData& row) override;
    void OnProfileButton();
    void OnMapButton();

    bool IsOwnRow() const;

private:
    DESCRIBED;

    void MyDataDisplay();
    void OtherDataDisplay();

    Ref<LimitedEventUserInfoDisplay> m_UserInfoDisplay;
    Ref<Image> m_UserDataFrame;
    Ref<Object> m_MyDataFrame;
    Ref<Object> m_FriendMapButton;
    LimitedEventRankingScrollData m_ItemData;
};
