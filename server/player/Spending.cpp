/*
 * Derives a player's age and the key of a month's payments from the year and month of a formatted
 * time.
 */
#include "server/player/Spending.h"

namespace server {
namespace {

struct YearMonth {
    int year = 0;
    int month = 0;
};

YearMonth MonthOf(Time time) {
    return {std::stoi(FormatTime(time, "%Y")), std::stoi(FormatTime(time, "%m"))};
}

} // namespace

int Spending::AgeAt(Time now) const {
    if (birthYear == 0) return 0;
    const YearMonth today = MonthOf(now);
    // The birth month itself counts as reached: born in June 2000, a player is 14 in May 2015 and
    // 15 from 1 June.
    return today.year - birthYear - (today.month < birthMonth ? 1 : 0);
}

int& Spending::PaidInMonthOf(Time now) {
    const YearMonth month = MonthOf(now);
    // March 2016 has the key 201603. A month without payments gets an entry of 0, and the caller
    // can add to it through the reference.
    return paidByMonth[month.year * 100 + month.month];
}

} // namespace server
