/*
 * Writes the texts of one schedule row: status, running time and city names. The caller works out
 * the status and passes it in, while the period and the names are derived here from the wire data
 * and the master data.
 */
#include "board/cities/schedule/MultiDestNoticeItemInfo.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "engine/util/Strings.h"

using namespace MasterTextHomeDefine;

DESCRIBE(MultiDestNoticeItemElem, Component) {
    FIELD(CityName);
}

DESCRIBE(MultiDestNoticeItemInfo, Component) {
    FIELD(m_StatusText);
    FIELD(m_PeriodText);
    FIELD(m_OpenObject);
    FIELD(m_ElemInfoList);
}

namespace {

// Any status other than READY or OPEN gets the closing text.
std::string StatusText(MultiDestOpenStatus status) {
    if (status == MultiDestOpenStatus::READY) return HomeText(MULTI_GOAL_INFO_READY);
    return HomeText(status == MultiDestOpenStatus::OPEN ? MULTI_GOAL_INFO_OPEN : MULTI_GOAL_INFO_CLOSE);
}

// Both times must be readable, or the text is empty; 09:00 and 21:30 give "09:00〜21:30".
std::string PeriodText(const TodaySchedule& event) {
    const auto start = TodayAt(event.start_time);
    const auto end = TodayAt(event.end_time);
    return start && end ? Format("{0:HH:mm}〜{1:HH:mm}", *start, *end) : "";
}

} // namespace

void MultiDestNoticeItemElem::Show(const std::string* cityName) {
    GetObject().SetActive(cityName != nullptr);
    if (cityName) CityName->SetText(*cityName);
}

void MultiDestNoticeItemInfo::Setup(const TodaySchedule& data, MultiDestOpenStatus status) {
    m_StatusText->SetText(StatusText(status));
    m_PeriodText->SetText(PeriodText(data));
    m_OpenObject->SetActive(status == MultiDestOpenStatus::OPEN);
    for (size_t place = 0; place < m_ElemInfoList.size(); ++place) {
        const std::optional<int> id =
            place < data.goal_city.size() ? ParseInt(data.goal_city[place].city_id) : std::nullopt;
        // A place past the list, an unreadable id and an unknown city all end as null, which hides
        // the element. Later cities do not move up, so a place keeps the same index as its entry
        // in goal_city.
        const auto* city = id ? Master().GetMasterCityData(*id) : nullptr;
        m_ElemInfoList[place]->Show(city ? &city->Name : nullptr);
    }
}
