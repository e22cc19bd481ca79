#pragma once

#include "engine/scene/Routine.h"

/// The questions that lead to a refill of the moves. A refill adds the maximum to what is left.
namespace StaminaRefill {

/// For the refill button, which never spends diamonds.
engine::Routine OfferTicket();
/// For a roll without moves: offers a ticket, or else diamonds, or else the way to the shop.
engine::Routine OpenShortageWindow();

} // namespace StaminaRefill
