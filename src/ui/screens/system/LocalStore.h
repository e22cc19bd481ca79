#pragma once

#include "engine/device/Store.h"
#include "foundation/Engine.h"

/// The device's store. It confirms with the device's question, which says that no money is charged.
class LocalStore : public Component, public Store {
public:
    void Purchase(Product product, Callback<void(Outcome)> onOutcome) override;

    void OnCreated() override;

private:
    DESCRIBED;

    /// {0} is the product's name and {1} its price.
    std::string m_Question;
};
