#pragma once

/// The kinds of the currency shop's packs, and what they are paid with.
namespace GameMoneyDefs {

enum class Category { None, Coin, Apple, Gem };

enum class PaymentType { Cash, Gem };

} // namespace GameMoneyDefs
