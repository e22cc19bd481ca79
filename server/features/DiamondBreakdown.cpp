// How many of a player's diamonds were bought.
#include "server/Feature.h"

namespace server {
namespace {

Json Breakdown(Call& call) {
    const Wallet& wallet = call.Caller().State<Wallet>();
    const int paid = std::min(wallet.paidGems, wallet.gems);
    return {{"FreeGem", wallet.gems - paid}, {"PaymentGem", paid}};
}

const Route routes[] = {{"user/diamond/breakdown", Breakdown}};

} // namespace
} // namespace server
