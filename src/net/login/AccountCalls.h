/*
 * Pairs a description of each call, with its path, the fields sent and the shape of the answer,
 * with a request type built on NetworkRequest. Registration, transfer and recovery override
 * Perther to store the answer in the profile; the other two add no handling of their own.
 */
#pragma once

#include "data/wire/UserInfo.h"
#include "net/NetworkRequest.h"

// The calls that make an account, move it to another device, and change it.

struct AccountResponse {
    UserInfo User_info;
    // The member's name matches the "User_info" entry in the Required lists below, so the two have
    // to change together.
    FIELDS(User_info)
};

struct NWInitReg {
    static constexpr auto Path = "user/entry";
    static constexpr std::array Required = {"User_info"};
    using Response = AccountResponse;

    struct SendData {
        std::string user_name;
        std::vector<int> default_corde;
        int mode = 0;
        FIELDS(user_name, default_corde, mode)
    };
};

struct NetworkRequestInitReg : NetworkRequest<NWInitReg> {
    using NetworkRequest::NetworkRequest;
    void Perther(const Response& answer) override;
};

struct NWClientChange {
    static constexpr auto Path = "clientChange.php";
    using SendData = NoFields;

    struct Response {
        std::string auth_code;
        FIELDS(auth_code)
    };
};

using NetworkRequestClientChange = NetworkRequest<NWClientChange>;

struct NWInitChange {
    static constexpr auto Path = "initChange.php";
    static constexpr std::array Required = {"User_info"};
    using Response = AccountResponse;

    struct SendData {
        std::string auth_code;
        FIELDS(auth_code)
    };
};

struct NetworkRequestInitChange : NetworkRequest<NWInitChange> {
    using NetworkRequest::NetworkRequest;
    void Perther(const Response& answer) override;
};

struct NWProfChange {
    static constexpr auto Path = "profChange.php";
    using Response = AccountResponse;

    struct SendData {
        std::string current_world_no;
        FIELDS(current_world_no)
    };
};

struct NetworkRequestProfChange : NetworkRequest<NWProfChange> {
    // The field sent is a string, so the number is turned into text first: world 3 travels as "3".
    explicit NetworkRequestProfChange(int world_no) : NetworkRequest(std::to_string(world_no)) {}
};

struct NWRecovery {
    static constexpr auto Path = "user/recovery";
    static constexpr std::array Required = {"User_info"};
    using SendData = NoFields;
    using Response = AccountResponse;
};

// With no fields to send, the default constructor is enough, so the base constructors are not
// inherited here.
struct NetworkRequestRecovery : NetworkRequest<NWRecovery> {
    void Perther(const Response& answer) override;
};
