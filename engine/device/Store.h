#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace engine {

/// The service that sells what a real store would charge money for.
class Store {
public:
    struct Product {
        std::string id;
        std::string name;
        int priceInYen = 0;
    };

    enum class Outcome { Purchased, Cancelled, Failed };

    virtual ~Store() = default;

    /// Asks the player to confirm, and reports the outcome once.
    virtual void Purchase(Product product, Callback<void(Outcome)> onOutcome) = 0;
};

} // namespace engine
