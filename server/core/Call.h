#pragma once

#include "server/core/Game.h"
#include "server/core/Refusal.h"

namespace server {

/// What a handler is given: the request's fields, the caller and the game. Asking for a field that is missing or of
/// another type refuses the call as malformed.
class Call {
public:
    Call(Game& game, const Json& body) : game(game), body(body) {}

    /// The account of the calling device. Without one the call is refused.
    Player& Caller() const;

    /// Also takes a number that is sent as text.
    int Int(const char* key) const;
    std::vector<int> Ints(const char* key) const;
    std::string Text(const char* key) const;
    /// An array of objects, each to be read like the call itself.
    std::vector<Call> Objects(const char* key) const;

    Game& game;
    const Json& body;

private:
    const Json& Field(const char* key) const;
    const Json& Array(const char* key) const;
};

} // namespace server
