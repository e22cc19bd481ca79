/*
 * Turns result codes into names, player texts and log lines, and sorts them into fatal and
 * retryable ones. Codes may come straight from the server's number, so each lookup has a way out
 * for values that it does not list. The functions keep no state, but the texts come from the
 * master data and are empty until that exists.
 */
#include "net/NetWorkError.h"

#include "data/master/MasterDataManager.h"
#include "engine/util/Format.h"
#include "foundation/DebugCommon.h"

#include <algorithm>
#include <utility>

namespace NetWorkError {
namespace {

// Both ends are included: 2082, 2083 and 2084 are fatal by this range, 2081 and 2085 are not.
constexpr int FirstFatalFeatureCode = 2082;
constexpr int LastFatalFeatureCode = 2084;

std::string TextOf(ErrorStatus code) {
    if (!MasterDataManager::isExist()) return {};
    return Master().GetText(TextCategory::NetworkError, GetErrorMessageID(code), false);
}

// A new enumerator needs its own row here; without one it still works, but NameOf gives its
// number.
constexpr std::pair<ErrorStatus, std::string_view> ResultNames[] = {
    {ErrorStatus::SUCCESS, "SUCCESS"},
    {ErrorStatus::USER_ID_NO_INPUT, "USER_ID_NO_INPUT"},
    {ErrorStatus::UIID_NO_INPUT, "UIID_NO_INPUT"},
    {ErrorStatus::UIID_REJECT, "UIID_REJECT"},
    {ErrorStatus::USER_ID_REJECT, "USER_ID_REJECT"},
    {ErrorStatus::PASSWORD_NO_INPUT, "PASSWORD_NO_INPUT"},
    {ErrorStatus::PASSWORD_REJECT, "PASSWORD_REJECT"},
    {ErrorStatus::NOT_LOGIN, "NOT_LOGIN"},
    {ErrorStatus::DOUBLE_LOGIN, "DOUBLE_LOGIN"},
    {ErrorStatus::LOGIN_BANNED, "LOGIN_BANNED"},
    {ErrorStatus::CLIENT_VERSION_ERROR, "CLIENT_VERSION_ERROR"},
    {ErrorStatus::DATA_UPDATED_ERROR, "DATA_UPDATED_ERROR"},
    {ErrorStatus::INVALID_REQUEST_FORMAT, "INVALID_REQUEST_FORMAT"},
    {ErrorStatus::UNDER_MAINTENANCE, "UNDER_MAINTENANCE"},
    {ErrorStatus::UNKNOWN_ERROR, "UNKNOWN_ERROR"},
    {ErrorStatus::APP_ERROR_TOP, "APP_ERROR_TOP"},
    {ErrorStatus::TRANSPORT_ERROR, "TRANSPORT_ERROR"},
    {ErrorStatus::HTTP_ERROR, "HTTP_ERROR"},
    {ErrorStatus::TIMEOUT, "TIMEOUT"},
    {ErrorStatus::NO_NETWORK_CONNECTION, "NO_NETWORK_CONNECTION"},
    {ErrorStatus::ERROR_TEST, "ERROR_TEST"},
};

} // namespace

std::string NameOf(ErrorStatus result) {
    const auto* named = std::ranges::find(ResultNames, result, &std::pair<ErrorStatus, std::string_view>::first);
    if (named == std::end(ResultNames)) return std::to_string(static_cast<int>(result));
    return std::string(named->second);
}

std::string GetErrorMessage(ErrorStatus code, std::string_view suffix) {
    const std::string own = TextOf(code);
    // HTTP_ERROR skips this return because its text is the template filled in below. A code
    // without a text borrows that template: 2083 with no suffix fills it with "2083", while
    // HTTP_ERROR with the suffix "(503)" fills it with its own number followed by "(503)".
    if (code != ErrorStatus::HTTP_ERROR && !own.empty()) return own;
    return Format(TextOf(ErrorStatus::HTTP_ERROR), Format("{0}{1}", static_cast<int>(code), suffix));
}

int GetErrorMessageID(ErrorStatus code) {
    return static_cast<int>(code);
}

bool IsFatalError(ErrorStatus code) {
    using enum ErrorStatus;
    switch (code) {
    case UIID_NO_INPUT:
    case UIID_REJECT:
    case USER_ID_REJECT:
    case PASSWORD_NO_INPUT:
    case PASSWORD_REJECT:
    case LOGIN_BANNED:
    case CLIENT_VERSION_ERROR:
    case DATA_UPDATED_ERROR:
    case UNDER_MAINTENANCE:
    case UNKNOWN_ERROR:
    case TRANSPORT_ERROR: return true;
    default: return static_cast<int>(code) >= FirstFatalFeatureCode && static_cast<int>(code) <= LastFatalFeatureCode;
    }
}

// Not the opposite of IsFatalError: UNKNOWN_ERROR and TRANSPORT_ERROR are in both, so the order in
// which a caller asks decides how they are treated. TIMEOUT and NOT_LOGIN are retryable only.
bool IsRetryError(ErrorStatus code) {
    using enum ErrorStatus;
    return code == UNKNOWN_ERROR || code == TRANSPORT_ERROR || code == TIMEOUT || code == NOT_LOGIN;
}

bool IsStatusSuccess(ErrorStatus code) {
    return code == ErrorStatus::SUCCESS;
}

void DispErrorLog(ErrorStatus code, std::string_view path, std::string_view reason) {
    // The message is built without a suffix, so an HTTP status shows up only through the reason,
    // as in "(HTTP 503)".
    std::string line = Format("call {0} failed with {1}: {2}", path, static_cast<int>(code), GetErrorMessage(code));
    if (!reason.empty()) line += Format(" ({0})", reason);
    DebugCommon::LogWarning(line);
}

} // namespace NetWorkError
