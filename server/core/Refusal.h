#pragma once

namespace server {

/// The result codes that many calls share. A code that only one feature answers is defined with that feature.
namespace Status {
constexpr int Success = 0;
constexpr int DeviceMissing = 1001;
constexpr int UnknownAccount = 1003;
/// The rules of the game do not allow the call.
constexpr int NotAllowed = 3000;
/// The player holds too little of what the call costs.
constexpr int NotEnough = 3001;
constexpr int NotLoggedIn = 8000;
constexpr int InvalidRequest = 9700;
constexpr int UnderMaintenance = 9900;
constexpr int UnknownError = 9999;
} // namespace Status

/// Thrown to end a call with a result code. Everything that the call changed is undone.
struct Refusal {
    int status;
};

[[noreturn]] inline void Refuse(int status = Status::NotAllowed) {
    throw Refusal{status};
}

inline void Require(bool condition, int status = Status::NotAllowed) {
    if (!condition) Refuse(status);
}

} // namespace server
