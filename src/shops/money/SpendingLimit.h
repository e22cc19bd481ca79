#pragma once

#include <string>

/// The rules that guard the purchase of diamond packs, and the payment line of the shop's confirmation.
namespace SpendingLimit {

/// The diamonds that no pack may bring the holding to.
constexpr int GemHoldingCap = 10'000'000;

/// Whether a young player would pass the month's limit of their age with a payment of `price` yen. An age of 0 or
/// below, which the server gives before a birth month is known, counts as the youngest.
bool IsOverMonthlyLimit(int age, int monthTotal, int price);
/// Whether `amount` more diamonds would reach the cap.
bool IsOverHoldingCap(int held, int amount);
/// "held → after", with the after amount in red when it falls below 0.
std::string PaymentLine(int held, int price);

} // namespace SpendingLimit
