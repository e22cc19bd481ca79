#pragma once

#include "engine/scene/Routine.h"
#include "net/AnswerGaps.h"
#include "net/AnswerRows.h"
#include "net/NetworkRequestBase.h"

/// The record of a call that sends nothing but the envelope, or answers nothing but its status.
struct NoFields {
    FIELDS()
};

/// What a caller gets: the result code and, after a success, the answer's fields. It tests true on success.
template <class Fields>
struct Answer : NetworkRequestBase::Response, Fields {};

/// The fields of an Answer: the answer as it travels, or the transport's `Result` where the caller knows them by
/// other names. A `Result` is made from the answer that travelled.
template <class Transport>
struct AnswerFields {
    using type = typename Transport::Response;
};

template <class Transport>
    requires requires { typename Transport::Result; }
struct AnswerFields<Transport> {
    using type = typename Transport::Result;
};

/// A server call. `Transport` says what travels, and the request says what an answer changes:
///
///     struct NWLampLight {
///         static constexpr auto Path = "lamp/light";
///         static constexpr std::array Required = {"User_info"}; // Optional: keys without which an answer is unusable.
///         static constexpr std::array Kept = {"LampCount"}; // Optional: keys of which the device holds a copy.
///         struct SendData { int lamp_id = 0; FIELDS(lamp_id) }; // The envelope is added for you.
///         struct Response { UserInfo User_info; FIELDS(User_info) };
///     };
///
///     struct NetworkRequestLampLight : NetworkRequest<NWLampLight> {
///         using NetworkRequest::NetworkRequest;
///         void Perther(const Response& answer) override;
///     };
///
///     const auto answer = co_await Call<NetworkRequestLampLight>(lampId);
///     if (!answer) co_return;
///
/// A transport may also give the caller its own record, made from the answer that travelled:
///
///         struct Result { int lamp_count = 0; Result() = default; explicit Result(const Response& r); };
///
/// Every list of the answer is kept, but one that the call names in `Required`, as the point of the call: an answer
/// without a list is not an empty list. Every other key of which the device holds a copy, or from which it reckons one
/// (a count, a level, a map cell, a record), is named in `Kept`. Of every list, a row without its id is left out and a
/// field that cannot be read keeps what the device holds (see AnswerRows.h); a handler that empties a record and fills
/// it again from a list empties nothing after `HasLeftRowsOut`, and a row that it lists replaces what it holds of that
/// row. A kept key that cannot be read (absent, null, not what its field takes, a number below zero, a record that
/// lacks a key or has a value that cannot be read) says nothing of what the device holds, and the answer is taken all
/// the same: a key that may be absent (`std::optional`) reads as absent, so that its handler reckons it as for an
/// absent one, and any other reads as a list that left every row out, so that its handler keeps what the device holds
/// after `HasLeftRowsOut(key)`. A required list whose every row was left out is refused as an absent one is. A record
/// of the answer that names its id, and whose id cannot be read, is absent. A handler that writes the player's own
/// record
/// ("User_info") from an answer that leaves it out writes back what the player holds (see AnswerGaps.h); a call whose
/// answer is about that record names it in `Required`.
///
/// A call whose answer changes nothing needs no class: `using NetworkRequestLampList = NetworkRequest<NWLampList>;`.
template <class Transport>
class NetworkRequest : public NetworkRequestBase {
public:
    using SendData = typename Transport::SendData;
    using Response = typename Transport::Response;
    using ResultRecord = typename AnswerFields<Transport>::type;
    using Result = Answer<ResultRecord>;

    /// Takes the fields of SendData, in their order.
    template <class... Values>
    explicit NetworkRequest(Values... values) : m_Param{std::move(values)...} {}

    const Result& response() const { return m_ResponseData; }
    std::string_view Path() const final { return Transport::Path; }

    bool TakeAnswer(const NetWorkBase& transport) final {
        engine::Value json = transport.GetReturnData();
        // A record that could not be read is absent by now, so that a call that needs it refuses it as such.
        AnswerRowsTaken rows = TakeReadableRows<Response>(json, Path());
        static const std::vector<std::string_view> kept = KeptKeys();
        TakeUnreadKeptKeys<Response>(json, Path(), kept, rows);
        if constexpr (requires { Transport::Required; }) {
            for (const char* key : Transport::Required) {
                if (!HoldsUsable(json, key)) return false;
            }
        }
        if (HasEmptiedARequiredList(rows)) return false;
        m_ShortenedLists = rows.shortened;
        m_MendedLists = rows.mended;
        AddAbsentOwnRecords<Response>(json);
        FillOwnValueGaps(json, Reckoning());
        Response travelled;
        engine::FromValue(json, travelled);
        if (!IsUsable(travelled)) return false;
        m_ResponseData = MakeResult(travelled, transport.response_code());
        // Once moved into the answer, what travelled is read there.
        if constexpr (IsTravelledRecord) {
            Perther(m_ResponseData);
        } else {
            Perther(travelled);
        }
        return true;
    }

    /// Whether a list of the answer had rows without an id, which were left out: what the device holds and the list
    /// does not name may be one of them, so a handler keeps it.
    bool HasLeftRowsOut() const { return !m_ShortenedLists.empty(); }
    /// The same for the list under KEY, or for a kept key that could not be read.
    bool HasLeftRowsOut(std::string_view key) const {
        return std::ranges::find(m_ShortenedLists, key) != m_ShortenedLists.end();
    }

    /// Whether a row of the list under KEY had fields that could not be read, which kept what the device holds of it:
    /// what the server changed of them since is not on the device yet.
    bool HasKeptHeldFields(std::string_view key) const {
        return std::ranges::find(m_MendedLists, key) != m_MendedLists.end();
    }

    void ErrorPerther(ErrorStatus status) final {
        m_ResponseData = {};
        m_ResponseData.result_code = status;
    }

protected:
    /// An answer that fails this test counts as UNKNOWN_ERROR.
    virtual bool IsUsable(const Response&) const { return true; }

    /// Writes a successful answer into the game's data. It runs even when the caller has gone.
    virtual void Perther(const Response&) {}

    engine::Value Fields() const final { return engine::ToValue(m_Param); }

    SendData m_Param;

private:
    static constexpr bool IsTravelledRecord = std::is_same_v<ResultRecord, Response>;

    /// `status` is the answer's own, which the transport has found to be a success.
    static Result MakeResult(Response& travelled, int status) {
        Result answer;
        if constexpr (IsTravelledRecord) {
            static_cast<ResultRecord&>(answer) = std::move(travelled);
        } else {
            static_cast<ResultRecord&>(answer) = ResultRecord(travelled);
        }
        answer.result_code = static_cast<ErrorStatus>(status);
        return answer;
    }

    /// The key is there, and is an object or a list where the record expects one.
    static bool HoldsUsable(const engine::Value& json, std::string_view key) {
        static const engine::Value Blank = engine::ToValue(Response());
        const engine::Value& given = json[key];
        if (Blank[key].IsNull()) return !given.IsNull();
        return !given.IsNull() && given.IsObject() == Blank[key].IsObject() && given.IsArray() == Blank[key].IsArray();
    }

    static bool IsRequired(std::string_view key) {
        if constexpr (requires { Transport::Required; }) {
            return std::ranges::find(Transport::Required, key) != std::ranges::end(Transport::Required);
        } else {
            return false;
        }
    }

    /// The keys named in `Kept`, and every list of the answer but those that the call requires: a list that the answer
    /// leaves out is not an empty one, whether or not its handler holds a copy of it.
    static std::vector<std::string_view> KeptKeys() {
        std::vector<std::string_view> keys;
        if constexpr (requires { Transport::Kept; }) keys.assign(Transport::Kept.begin(), Transport::Kept.end());
        Response blank{};
        blank.VisitFields([&]<class Field>(std::string_view key, Field&) {
            const bool isList = engine::detail::IsA<Field, std::vector>;
            if (isList && !IsRequired(key) && std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
        });
        return keys;
    }

    /// A list that the call needs, all of whose rows were left out, is no more usable than one that is absent.
    static bool HasEmptiedARequiredList(const AnswerRowsTaken& rows) {
        if constexpr (requires { Transport::Required; }) {
            for (const char* key : Transport::Required) {
                if (std::ranges::find(rows.emptied, key) != rows.emptied.end()) return true;
            }
        }
        return false;
    }

    Result m_ResponseData;
    std::vector<std::string> m_ShortenedLists;
    std::vector<std::string> m_MendedLists;
};

/// Hands a request to the NetworkManager and returns at once.
void Dispatch(std::shared_ptr<NetworkRequestBase> request);

/// Sends a request and waits until it is done. Re-sends, a new login and the error dialog have all happened by then. A
/// request that is done may be sent again: it is the same action, with the same action key.
engine::Routine Send(std::shared_ptr<NetworkRequestBase> request);

/// Makes a request of `arguments`, sends it and gives its Answer.
template <class Request, class... Arguments>
engine::RoutineOf<typename Request::Result> Call(Arguments... arguments) {
    const auto request = std::make_shared<Request>(std::move(arguments)...);
    co_await Send(request);
    co_return request->response();
}

/// The same for a call that nobody waits for.
template <class Request, class... Arguments>
void CallAndForget(Arguments... arguments) {
    Dispatch(std::make_shared<Request>(std::move(arguments)...));
}

/// A call that must never be applied twice, such as a purchase: after a failure it is not sent again, so that
/// nothing is charged twice.
template <class Transport>
class NetworkRequestOnce : public NetworkRequest<Transport> {
public:
    template <class... Values>
    explicit NetworkRequestOnce(Values... values) : NetworkRequest<Transport>(std::move(values)...) {
        this->m_IsResendable = false;
    }
};
