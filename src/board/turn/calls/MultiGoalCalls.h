#pragma once

#include "net/NetworkRequest.h"

struct NWMultiGoalNowInformation {
    static constexpr auto Path = "multigoal/nowinformation";
    using SendData = NoFields;
    using Response = NoFields;
};

struct NetworkRequestMultiGoalNowInformation : NetworkRequest<NWMultiGoalNowInformation> {
    void Perther(const Response& answer) override;
};
