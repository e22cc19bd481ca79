#pragma once

#include <string>
#include <string_view>

namespace NetWorkError {

/// How a call ended. Codes below APP_ERROR_TOP come from the server, which also has codes of single features.
enum class ErrorStatus {
    SUCCESS = 0,
    USER_ID_NO_INPUT = 1000,
    UIID_NO_INPUT = 1001,
    UIID_REJECT = 1002,
    USER_ID_REJECT = 1003,
    PASSWORD_NO_INPUT = 1010,
    PASSWORD_REJECT = 1011,
    NOT_LOGIN = 8000,
    DOUBLE_LOGIN = 8001,
    LOGIN_BANNED = 8002,
    CLIENT_VERSION_ERROR = 9000,
    DATA_UPDATED_ERROR = 9200,
    INVALID_REQUEST_FORMAT = 9700,
    UNDER_MAINTENANCE = 9900,
    UNKNOWN_ERROR = 9999,
    APP_ERROR_TOP = 10000,
    TRANSPORT_ERROR = 10001,
    HTTP_ERROR = 10002,
    TIMEOUT = 10003,
    NO_NETWORK_CONNECTION = 10004,
    ERROR_TEST = 19999,
};

/// A code without a text of its own is shown as its number, followed by `suffix`.
std::string GetErrorMessage(ErrorStatus code, std::string_view suffix = {});
int GetErrorMessageID(ErrorStatus code);
/// The code's name, or its number where it has none: a feature's own code from the server.
std::string NameOf(ErrorStatus code);

/// The game cannot go on after it.
bool IsFatalError(ErrorStatus code);
/// The call is sent again before the player is told.
bool IsRetryError(ErrorStatus code);
bool IsStatusSuccess(ErrorStatus code);
/// Writes the failure of a call to the debug log: its path, its code and message, and the transfer's own reason
/// when it gave one.
void DispErrorLog(ErrorStatus code, std::string_view path, std::string_view reason = {});

} // namespace NetWorkError

using NetWorkError::ErrorStatus;
