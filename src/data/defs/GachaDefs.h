#pragma once

/// The kinds of gacha, of draw and of payment.
namespace GachaDefs {

enum class GachaType { Normal, Rare };

enum class PlayType { Invalid, Single, Multi };

enum class CurrencyType { Gem, Ticket, FriendPoint };

} // namespace GachaDefs
