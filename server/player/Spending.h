#pragma once

#include "server/core/Json.h"
#include "server/core/Time.h"

#include <map>

namespace server {

/// What a player has paid for diamonds, month by month, and the birth month that limits it.
struct Spending {
    static constexpr auto Key = "spending";

    /// 0 until the player has given it.
    int birthYear = 0;
    int birthMonth = 0;
    /// Yen, by the month as year * 100 + month.
    std::map<int, int> paidByMonth;

    STORED(Spending, birthYear, birthMonth, paidByMonth)

    /// The age in whole years, or 0 without a birth month.
    int AgeAt(Time now) const;
    int& PaidInMonthOf(Time now);
};

} // namespace server
