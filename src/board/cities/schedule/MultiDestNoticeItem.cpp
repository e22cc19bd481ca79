/*
 * Draws one event row of the schedule and answers its buttons. UpdateContent keeps the cities and
 * the move callback, because the button handlers later get only a slot number and look the city up
 * through CityIdAt.
 */
#include "board/cities/schedule/MultiDestNoticeItem.h"

#include "board/cities/schedule/MultiDestNoticeDetailWindow.h"
#include "board/cities/schedule/MultiDestNoticeItemInfo.h"
#include "engine/scene/Describe.h"
#include "engine/util/Strings.h"
#include "ui/screens/MenuDialogManager.h"

DESCRIBE(MultiDestNoticeItem, TableViewCellBase) {
    FIELD(m_ItemInfoDisplay);
    FIELD(m_LockObject);
    HANDLER(OnMoveButton);
    HANDLER(OnRewardButton);
}

void MultiDestNoticeItem::UpdateContent(const MultiDestNoticeItemData& data) {
    m_DestCity = data.TodaySchedule.goal_city;
    m_MoveButtonCallback = data.MoveButtonCallBack;
    const MultiDestOpenStatus status = CheckMultiDestStatus(data.TodaySchedule);
    // The lock covers ended events only; one that has yet to start stays unlocked.
    m_LockObject->SetActive(status == MultiDestOpenStatus::END);
    m_ItemInfoDisplay->Setup(data.TodaySchedule, status);
}

void MultiDestNoticeItem::OnMoveButton(int slot) {
    const int cityId = CityIdAt(slot);
    if (cityId != 0 && m_MoveButtonCallback) m_MoveButtonCallback(cityId);
}

void MultiDestNoticeItem::OnRewardButton(int slot) {
    const int cityId = CityIdAt(slot);
    if (cityId == 0) return;
    // A non-zero id proves that the slot lies within m_DestCity, so it can be indexed here without
    // another check.
    const MultiDestNoticeDetailWindow::OpenParameter rewards{m_DestCity[slot].bonus_list, cityId};
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::MultiDestNoticeDetail, {}, DialogParameter::With(rewards));
}

int MultiDestNoticeItem::CityIdAt(size_t slot) const {
    // A negative slot from the handlers becomes a huge size_t and fails this bound, giving 0.
    return slot < m_DestCity.size() ? ParseInt(m_DestCity[slot].city_id).value_or(0) : 0;
}
