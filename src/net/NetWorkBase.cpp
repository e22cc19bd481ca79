/*
 * Runs one exchange with the server at a time as a stepped routine. Post resets the state of the
 * last exchange, builds headers and body, and takes the first step; Update then steps the routine
 * once per call until an answer or the deadline ends the wait. The outcome is sorted into an
 * ErrorStatus, first by transport error, then by HTTP status, then by the code inside the JSON
 * answer, and Finish passes it to one handler. The request pointer and the network state change
 * together: once the pointer is dropped, the state must be DONE.
 */
#include "net/NetWorkBase.h"

#include "data/user/UserDataManager.h"
#include "engine/device/DeviceInfo.h"
#include "engine/io/HttpClient.h"
#include "engine/text/LineBreaking.h"
#include "engine/util/Clock.h"
#include "engine/util/Format.h"
#include "foundation/DebugCommon.h"
#include "net/NetWorkURL.h"
#include "net/NetWorkUtility.h"

namespace {

constexpr int HttpOk = 200;

NetWorkBase::SendDataCommon MakeEnvelope(const std::string& actionKey) {
    const DeviceInfo& device = Service<DeviceInfo>();
    NetWorkBase::SendDataCommon envelope{
        .app_version = device.applicationVersion,
        .device_os_detail = device.operatingSystem,
        .device_model = device.model,
        .action_key = actionKey,
    };
    // Without user data, as before an account exists, uiid and password go out as empty strings.
    if (UserDataManager::isExist()) {
        envelope.uiid = MyData().GetUIID();
        envelope.password = MyData().AccessPassword;
    }
    return envelope;
}

} // namespace

void NetWorkBase::SetAction(OnSuccess onSuccess, OnFailure onFailure) {
    m_OnSuccess = std::move(onSuccess);
    m_OnFailure = std::move(onFailure);
}

void NetWorkBase::Post(std::string_view path, const Value& fields, const std::string& actionKey) {
    InitConnect();
    SetHeader();
    SetRequestAPI(path);
    const std::string url = NetWorkURL::GetURLBase() + m_RequestAPI;
    DebugCommon::Log(url);
    SetPost(fields, actionKey);
    // Set before the first step, since a routine that ended within that step would otherwise have
    // its DONE overwritten with CONNECT.
    m_NetWorkState = NETWORK_STATE::CONNECT;
    m_CoroutineRequestSync = SteppedRoutine(IRequestSync(url));
    m_CoroutineRequestSync.Step();
}

void NetWorkBase::Update() {
    if (!isDone()) m_CoroutineRequestSync.Step();
}

// DONE keeps Update from resuming the routine, whose wait condition dereferences the pointer
// dropped here.
void NetWorkBase::Abort() {
    m_WebRequest.reset();
    m_NetWorkState = NETWORK_STATE::DONE;
}

void NetWorkBase::Finish(ErrorStatus status, const std::string& message) {
    m_ErrorStatus = status;
    // Must be read before Abort, which drops the request that the reason comes from.
    const std::string reason = TransferReason();
    Abort();
    if (isError()) {
        NetWorkError::DispErrorLog(status, m_RequestAPI, reason);
        m_OnFailure(status, message, *this);
    } else {
        m_OnSuccess(status, *this);
    }
}

void NetWorkBase::InitConnect() {
    m_PostData.clear();
    m_TimeOut = TimeOutDefault;
    m_RequestAPI.clear();
    m_NetWorkState = NETWORK_STATE::NONE;
    m_ResponseCode = 0;
    // Puts Status back to -1, so a code from the previous answer cannot be taken for this one's.
    m_ResponsStatus = {};
    m_ErrorStatus = ErrorStatus::SUCCESS;
}

// Each value is taken anew for every send, and one without a value is left out.
void NetWorkBase::SetHeader() {
    const int assetVersion = UserDataManager::isExist() ? MyData().LocalAssetBundleVersion : 0;
    m_Header = {
        {"Content-Type", "application/json"},
        {"X-TAVLIN-PLATFORM", "2"},
        {"X-TAVLIN-ASSET-VERSION", std::to_string(assetVersion)},
        {"X-TAVLIN-CLIENT-VERSION", Service<DeviceInfo>().applicationVersion},
        {"X-TAVLIN-CLIENT-TIMESTAMP", std::to_string(NetWorkUtility::GetCurrentUnixTimestamp())},
        {"X-TAVLIN-CLIENT-TIMEZONE", Service<Clock>().ZoneName()},
    };
    // An empty time zone name drops its header, while an asset version of 0 is the text "0" and
    // stays.
    std::erase_if(m_Header, [](const auto& header) { return header.second.empty(); });
}

void NetWorkBase::SetPost(const Value& fields, const std::string& actionKey) {
    Value body = ToValue(MakeEnvelope(actionKey));
    for (const auto& [key, value] : fields.Entries()) {
        body.Set(key, value);
    }
    // Every call to the server is written here. The phrase marks of our texts are for drawing only.
    m_PostData = WithoutPhraseMarks(body.Dump());
}

// The exchange ends in the first frame after the answer, or after the time-out.
Routine NetWorkBase::IRequestSync(std::string url) {
    m_WebRequest = Service<HttpClient>().Send({.url = url, .body = m_PostData, .headers = m_Header});
    const double deadline = Time::UnscaledNow() + m_TimeOut;
    co_await Until([this, deadline] { return m_WebRequest->isDone || Time::UnscaledNow() > deadline; });
    // An answer that arrives in the same frame as the deadline still counts. The status is stored
    // before Finish because isError and GetErrorMessage read it for the arguments.
    m_ErrorStatus = m_WebRequest->isDone ? ReadOutcome(*m_WebRequest) : ErrorStatus::TIMEOUT;
    Finish(m_ErrorStatus, isError() ? GetErrorMessage() : std::string());
}

// A status of 503 without an error text gives "HTTP 503". A refusal inside a 200 answer gives
// nothing, as the transfer itself succeeded.
std::string NetWorkBase::TransferReason() const {
    if (!m_WebRequest) return {};
    if (!m_WebRequest->errorText.empty()) return m_WebRequest->errorText;
    if (m_WebRequest->status != 0 && m_WebRequest->status != HttpOk) return Format("HTTP {0}", m_WebRequest->status);
    return {};
}

std::string NetWorkBase::GetErrorMessage() const {
    const bool namesHttpStatus = m_ErrorStatus == ErrorStatus::HTTP_ERROR;
    return NetWorkError::GetErrorMessage(m_ErrorStatus, namesHttpStatus ? Format("({0})", m_ResponseCode) : "");
}

float NetWorkBase::GetProgress() const {
    if (m_WebRequest) return m_WebRequest->progress;
    // The request is gone once an exchange ends, so the state answers instead; an aborted exchange
    // reads 1 as well.
    return m_NetWorkState == NETWORK_STATE::DONE ? 1.0f : 0.0f;
}

ErrorStatus NetWorkBase::ReadOutcome(const HttpExchange& exchange) {
    m_ResponseCode = exchange.status;
    if (exchange.error == HttpError::NoNetwork) return ErrorStatus::NO_NETWORK_CONNECTION;
    if (exchange.error == HttpError::TimedOut) return ErrorStatus::TIMEOUT;
    if (exchange.error != HttpError::None) return ErrorStatus::TRANSPORT_ERROR;
    // No error but no status either means that no HTTP answer came, which counts as a time-out.
    if (exchange.status == 0) return ErrorStatus::TIMEOUT;
    if (exchange.status != HttpOk) return ErrorStatus::HTTP_ERROR;
    return GetDeserializeData(exchange.body);
}

ErrorStatus NetWorkBase::GetDeserializeData(std::string_view text) {
    // Text that does not parse becomes an empty Value and fails the object check, as a bare array
    // or number does.
    m_Answer = Value::Parse(text).value_or(Value());
    if (!m_Answer.IsObject()) return ErrorStatus::UNKNOWN_ERROR;

    FromValue(m_Answer, m_ResponsStatus);
    const int dataVersion = m_ResponsStatus.DataVersion;
    // Stored before the result code is judged, so a refused call also updates the known data
    // version.
    if (dataVersion >= 0 && UserDataManager::isExist()) MyData().ServerAssetBundleVersion = dataVersion;
    // The cast lets through codes that have no enumerator; a negative one becomes UNKNOWN_ERROR.
    return response_code() >= 0 ? static_cast<ErrorStatus>(response_code()) : ErrorStatus::UNKNOWN_ERROR;
}
