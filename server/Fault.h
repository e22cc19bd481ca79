#pragma once

#include <set>
#include <string>

namespace server {

/// A way in which requests are made to go wrong, to see how the client copes.
struct Fault {
    enum class Kind {
        /// The call is not run, and answers the result code VALUE.
        Status,
        /// The request is not run, and gets the HTTP status VALUE.
        HttpStatus,
        /// The request waits until Server::ReleaseStalled, and is then run.
        Stall,
        /// The request is run, and the connection breaks in place of the answer.
        LostAnswer,
        /// The request is not run, and the connection breaks, as when the server refuses it.
        Refused,
        /// The request is run, and its answer is damaged at random: cut off, without one of its keys, or with one
        /// value of the wrong type or out of range.
        MangledAnswer,
        /// The request is not run, and is answered with TEXT.
        Answer,
        /// The request is run, and its answer is damaged as VALUE, a Damage, says.
        DamagedAnswer,
    };
    /// How a damaged answer differs from the one the call gave. Each damaged answer has one field damaged, and the
    /// field moves on with each answer of the call over every path of its answers: the keys of the answer, of its
    /// records and of the rows of its lists, ids included, the numbers of its lists of plain numbers, and the records
    /// and lists themselves. Along the path, the
    /// row of each list moves on each time the path is struck, so that every row takes its turn.
    enum Damage {
        /// A whole number, such as a count, is -1.
        CountBelowZero,
        /// A key is missing: any key whose value is not a record or a list of records.
        RowWithoutKey,
        /// A record, such as the player's "User_info", or a list of records is left out.
        RecordLeftOut,
        /// A value, or a whole record or list, is null.
        NullValue,
        /// A number is sent as its text, such as "7".
        NumberAsText,
        /// A text is sent as a number: the number it spells, or else 0.
        TextAsNumber,
    };
    static constexpr int Always = -1;

    /// A call's path such as "user/login", or a file's such as "/help.html". Empty for every call.
    std::string path;
    Kind kind = Kind::Status;
    int value = 0;
    std::string text;
    /// For DamagedAnswer, the one field path that is damaged, such as "EventDetail.event_id", or a key that ends it,
    /// such as "current_value"; empty for every field in turn.
    std::string field;
    /// For DamagedAnswer: the call waits before it runs, and once its answer has been damaged the next call of any path
    /// waits too, each as a stalled one does until Server::ReleaseStalled, so that what the client held before the
    /// damage, and what it believes after it, can be looked at before another answer could put it right.
    bool holdsNextCall = false;
    /// How many requests it strikes.
    int times = Always;
    /// The probability that it strikes a request of its path.
    double chance = 1;
};

} // namespace server

namespace server {

/// Which of the field paths of a call's answers its damage reached, such as "EventDetail.event_id".
struct DamageCoverage {
    /// The paths seen in the damaged answers at which the kind of damage can strike.
    std::set<std::string> paths;
    std::set<std::string> damaged;
    /// The answers that came while the call was damaged, each damaged where it could be.
    int answers = 0;
};

/// The calls that wait for a damage that holds them (Fault::holdsNextCall).
struct HeldCalls {
    /// Calls whose answers are to be damaged, held before they run.
    int beforeDamage = 0;
    /// Calls that came after a damaged answer.
    int afterDamage = 0;
};

} // namespace server
