#pragma once

#include "data/wire/UserInfo.h"
#include "net/NetworkRequest.h"

struct NWLogin {
    static constexpr auto Path = "user/login";
    static constexpr std::array Required = {"User_info"};
    static constexpr std::array Kept = {"GoodCount"};
    using SendData = NoFields;

    struct Response {
        int GoodCount = 0;
        UserInfo User_info;
        /// The server's clock, as the server writes a date and time.
        std::string server_time;
        int bonus_30_diff = 0;

        template <class Visitor>
        void VisitFields(Visitor&& visitor) {
            visitor("GoodCount", GoodCount);
            visitor("User_info", User_info);
            visitor("DateTime", server_time);
            visitor("Bonus30Diff", bonus_30_diff);
        }
    };
};

/// Brings the access password, the profile and the server's time.
class NetworkRequestLogin : public NetworkRequest<NWLogin> {
public:
    /// Only the login from the title, which passes true, is reported as a usage event.
    explicit NetworkRequestLogin(bool maintenanceInfo) : m_WakeWebInfo(maintenanceInfo) {}

protected:
    bool IsUsable(const Response& answer) const override { return !answer.User_info.password.empty(); }
    void Perther(const Response& answer) override;

private:
    bool m_WakeWebInfo;
};
