#pragma once

#include "engine/core/Record.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

/// The keys under which an answer carries the player's own record.
inline constexpr std::array OwnRecordKeys = {std::string_view("User_info"), std::string_view("user_info")};

namespace MenuDefs {
enum class PaymentType;
} // namespace MenuDefs

/// What a call charges the player, by the key of the counter in the player's record ("purrel_gems_num") and the
/// amount taken from it.
struct CallPrice {
    std::string_view counter;
    int amount = 0;
};

/// AMOUNT of the currency TYPE, as a call charges it.
CallPrice PriceIn(MenuDefs::PaymentType type, int amount);

/// What a call gives the player of a counter of the player's record, by the device's own reckoning: no more than the
/// server gives, and never past CAP, the most that the counter holds.
struct CallGain {
    std::string_view counter;
    int amount = 0;
    int cap = 0;
};

/// What a call changes of the player's counters when its answer does not say: the price that it takes, and what it
/// gives.
struct CallReckoning {
    std::optional<CallPrice> price;
    std::vector<CallGain> gains;
};

/// Gives the player's own record in ANSWER ("User_info" or "user_info") the value that the player holds for each of
/// the counters and names that it lacks or carries as something other than a number or a text, so that the answer's
/// handler writes back the value as it was rather than a record's default of 0 or "": a missing key is not a zero (nor,
/// for a counter that the call changes by RECKONING, the count before it: the price is taken off, and a gain added up
/// to its cap). A counter below zero, which the counters of the player never go, is read as a missing one. A record
/// about another player, which names that player's id, is left as it is.
void FillOwnValueGaps(engine::Value& answer, const CallReckoning& reckoning = {});

/// Gives ANSWER an empty own record under each key where RESPONSE reads one and the answer has none, so that the gap
/// filling keeps what the player holds: an answer that leaves the record out has said nothing of the player's values.
template <class Response>
void AddAbsentOwnRecords(engine::Value& answer) {
    if (!answer.IsObject()) return;
    Response blank{};
    blank.VisitFields([&]<class Field>(std::string_view name, Field&) {
        if constexpr (engine::Record<Field>) {
            const bool isOwnRecord = std::ranges::find(OwnRecordKeys, name) != OwnRecordKeys.end();
            const engine::Value* const given = answer.Find(name);
            if (isOwnRecord && (!given || !given->IsObject()))
                answer.Set(name, engine::Value(engine::Value::Members()));
        }
    });
}
