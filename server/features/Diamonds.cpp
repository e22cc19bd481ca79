// How the player's diamonds divide into bought and given ones.
#include "server/Feature.h"

namespace server {
namespace {

Json Breakdown(Call& call) {
    const Wallet& wallet = call.Caller().State<Wallet>();
    return {{"FreeGem", wallet.gems - wallet.paidGems}, {"PaymentGem", wallet.paidGems}};
}

const Route routes[] = {{"user/diamond/breakdown", Breakdown}};

} // namespace
} // namespace server
