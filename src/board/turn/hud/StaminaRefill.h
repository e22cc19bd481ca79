#pragma once

#include "engine/scene/Routine.h"

/// The questions that lead to a refill of the moves. A refill adds the maximum to what is left.
namespace StaminaRefill {

/// For the refill button, which never spends diamonds.
engine::Routine OfferTicket();
/// What follows a refill: the roll button tells the moves before and after; the item windows only refresh.
enum class AfterRefill { ShowMoves, Quiet };

/// For a roll or a warp without moves: offers a ticket, or else diamonds, or else the way to the shop.
engine::Routine OpenShortageWindow(AfterRefill after);

} // namespace StaminaRefill
