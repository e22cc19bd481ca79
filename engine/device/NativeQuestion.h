#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace engine {

/// The service that asks a yes/no question above everything that the game shows.
class NativeQuestion {
public:
    virtual ~NativeQuestion() = default;

    /// A question that is dismissed answers false. Asking while one is showing does nothing.
    virtual void Ask(std::string question, Callback<void(bool)> onAnswer) = 0;
    virtual bool IsShowing() const = 0;
};

} // namespace engine
