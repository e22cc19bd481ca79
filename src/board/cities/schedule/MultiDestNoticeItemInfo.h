#pragma once

#include "board/turn/MultiDestStatus.h"
#include "data/wire/TodaySchedule.h"
#include "foundation/Engine.h"

namespace engine {
class Text;
} // namespace engine

/// One city place of a schedule row. A place without a city is hidden.
class MultiDestNoticeItemElem : public Component {
public:
    void Show(const std::string* cityName);

private:
    DESCRIBED;

    Ref<Text> CityName;
};

/// What a schedule row says of its event: the time it runs, how far it has come, and the names of its cities.
class MultiDestNoticeItemInfo : public Component {
public:
    void Setup(const TodaySchedule& data, MultiDestOpenStatus status);

private:
    DESCRIBED;

    Ref<Text> m_StatusText;
    Ref<Text> m_PeriodText;
    Ref<Object> m_OpenObject; ///< Highlights a running event.
    std::vector<Ref<MultiDestNoticeItemElem>> m_ElemInfoList;
};
