#pragma once

#include "net/NetworkRequest.h"

struct NWMissionRegist {
    static constexpr auto Path = "mission/register";
    using Response = NoFields;

    struct SendData {
        int mission_id = 0;
        int base_value = 0;
        FIELDS(mission_id, base_value)
    };
};

struct NetworkRequestMissionRegist : NetworkRequest<NWMissionRegist> {
    using NetworkRequest::NetworkRequest;
    void Perther(const Response& answer) override;
};
