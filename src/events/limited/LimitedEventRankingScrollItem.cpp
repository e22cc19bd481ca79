/*
 * Fills one row of the event ranking and picks its look by whether the row belongs to the player.
 * UpdateContent keeps the row and passes its values to the info display, then one of two display
 * methods sets the frame colour, the own-row mark and the map button. The taps later read the user
 * id from the kept row.
 */
#include "events/limited/LimitedEventRankingScrollItem.h"

#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "events/EventColoring.h"
#include "events/limited/LimitedEventUserInfoDisplay.h"
#include "social/FriendAPI.h"

DESCRIBE(LimitedEventRankingScroll, TableView) {}

DESCRIBE(LimitedEventRankingScrollItem, TableViewCellBase) {
    FIELD(m_UserInfoDisplay);
    FIELD(m_UserDataFrame);
    FIELD(m_MyDataFrame);
    FIELD(m_FriendMapButton);
    HANDLER(OnProfileButton);
    HANDLER(OnMapButton);
}

void LimitedEventRankingScrollItem::UpdateContent(const LimitedEventRankingScrollData& row) {
    m_ItemData = row;
    m_UserInfoDisplay->Setup(
        {.EventId = row.EventId, .Name = row.Name, .NowEventPoint = row.Point, .NowRankingRank = row.Rank});
    if (IsOwnRow()) {
        MyDataDisplay();
    } else {
        OtherDataDisplay();
    }
}

bool LimitedEventRankingScrollItem::IsOwnRow() const {
    // The profile holds its id as text, so the row's number is turned into text before the two are
    // compared.
    return MyProfile().m_UserID == std::to_string(m_ItemData.UserId);
}

void LimitedEventRankingScrollItem::MyDataDisplay() {
    // Sets the same three parts as OtherDataDisplay, so a cell that is filled again keeps no mark
    // of its former row.
    EventColoring::SetTargetsColor(m_UserDataFrame, MyDataColor);
    m_MyDataFrame->SetActive(true);
    m_FriendMapButton->SetActive(false);
}

void LimitedEventRankingScrollItem::OtherDataDisplay() {
    EventColoring::SetTargetsColor(m_UserDataFrame, OtherDataColor);
    m_MyDataFrame->SetActive(false);
    m_FriendMapButton->SetActive(true);
}

void LimitedEventRankingScrollItem::OnProfileButton() {
    StartRoutine(FriendAPI::CallProfile(std::to_string(m_ItemData.UserId)));
}

void LimitedEventRankingScrollItem::OnMapButton() {
    StartRoutine(FriendAPI::CallFriendMap(std::to_string(m_ItemData.UserId)));
}
