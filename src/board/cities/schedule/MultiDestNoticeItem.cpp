#include "board/cities/schedule/MultiDestNoticeItem.h"

#include "board/cities/schedule/MultiDestNoticeDetailWindow.h"
#include "board/cities/schedule/MultiDestNoticeWindow.h"
#include "board/turn/MultiDestStatus.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "engine/util/Strings.h"
#include "ui/screens/MenuDialogManager.h"

using namespace MasterTextHomeDefine;

DESCRIBE(MultiDestNoticeItem, TableViewCellBase) {
    FIELD(m_StatusText);
    FIELD(m_PeriodText);
    FIELD(m_OpenObject);
    FIELD(m_LockObject);
    FIELD(m_CityRows);
    FIELD(m_CityNames);
    HANDLER(OnMoveButton);
    HANDLER(OnRewardButton);
}

namespace {

std::string StatusText(MultiDestOpenStatus status) {
    if (status == MultiDestOpenStatus::READY) return HomeText(MULTI_GOAL_INFO_READY);
    return HomeText(status == MultiDestOpenStatus::OPEN ? MULTI_GOAL_INFO_OPEN : MULTI_GOAL_INFO_CLOSE);
}

std::string PeriodText(const TodaySchedule& event) {
    const auto start = TodayAt(event.start_time);
    const auto end = TodayAt(event.end_time);
    return start && end ? Format("{0:HH:mm}〜{1:HH:mm}", *start, *end) : "";
}

} // namespace

void MultiDestNoticeItem::UpdateContent(const TodaySchedule& data) {
    m_DestCity = data.goal_city;
    const MultiDestOpenStatus status = CheckMultiDestStatus(data);
    m_StatusText->SetText(StatusText(status));
    m_PeriodText->SetText(PeriodText(data));
    m_OpenObject->SetActive(status == MultiDestOpenStatus::OPEN);
    m_LockObject->SetActive(status == MultiDestOpenStatus::END);

    for (size_t slot = 0; slot < m_CityRows.size(); ++slot) {
        const auto* city = Master().GetMasterCityData(CityIdAt(slot));
        m_CityRows[slot]->SetActive(city != nullptr);
        if (city) m_CityNames.at(slot)->SetText(city->Name);
    }
}

void MultiDestNoticeItem::OnMoveButton(int slot) {
    if (const int cityId = CityIdAt(slot)) GetObject().GetInParents<MultiDestNoticeWindow>()->OnMoveButton(cityId);
}

void MultiDestNoticeItem::OnRewardButton(int slot) {
    const int cityId = CityIdAt(slot);
    if (cityId == 0) return;
    const MultiDestNoticeDetailWindow::OpenParameter rewards{m_DestCity[slot].bonus_list, cityId};
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::MultiDestNoticeDetail, {}, DialogParameter::With(rewards));
}

int MultiDestNoticeItem::CityIdAt(size_t slot) const {
    return slot < m_DestCity.size() ? ParseInt(m_DestCity[slot].city_id).value_or(0) : 0;
}
