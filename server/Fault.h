#pragma once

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
    /// How a damaged answer differs from the one the call gave. The row of each list that a kind damages is the first
    /// in the call's first damaged answer, and moves on over the list with each answer after it, so that every row
    /// takes its turn; that aside, each kind damages the same way every time.
    enum Damage {
        /// In one row of each list of records, and in each record, the first count ("..._num", "..._count")
        /// is -1.
        CountBelowZero,
        /// One row of each list of records lacks a key: its first date ("..._date"), or else its last key.
        RowWithoutKey,
        /// The first record of the answer, such as the player's "User_info", is left out.
        RecordLeftOut,
        /// In one row of each list of records, and in each record, one field that is not an id ("id",
        /// "..._id") is null: the first text, or else the first field.
        NullValue,
        /// In one row of each list of records, and in each record, the first whole number that is not an id
        /// is sent as its text, such as "7".
        NumberAsText,
    };
    static constexpr int Always = -1;

    /// A call's path such as "user/login", or a file's such as "/help.html". Empty for every call.
    std::string path;
    Kind kind = Kind::Status;
    int value = 0;
    std::string text;
    /// How many requests it strikes.
    int times = Always;
    /// The probability that it strikes a request of its path.
    double chance = 1;
};

} // namespace server
