/*
 * Reads a request's fields for the handlers, and refuses the call at the first one that is missing
 * or malformed. The public readers go through Field and Array, so presence and type are checked in
 * one place.
 */
#include "server/core/Call.h"

#include <charconv>

namespace server {
namespace {

int ToInt(const Json& value) {
    // Numbers are turned into text too, so both forms meet the same test: the whole text must be
    // one int. 12 and "12" pass, while 2.5, "12a", "" and values beyond int are refused.
    const std::string digits = value.is_string() ? value.get<std::string>() : value.is_number() ? value.dump() : "";
    const char* const end = digits.data() + digits.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    Require(error == std::errc() && stop == end, Status::InvalidRequest);
    return number;
}

} // namespace

Player& Call::Caller() const {
    Player* const player = game.FindPlayerOfDevice(Text("uiid"));
    if (!player) Refuse(Status::UnknownAccount);
    return *player;
}

int Call::Int(const char* key) const {
    return ToInt(Field(key));
}

std::vector<int> Call::Ints(const char* key) const {
    std::vector<int> numbers;
    for (const Json& value : Array(key)) {
        numbers.push_back(ToInt(value));
    }
    return numbers;
}

std::string Call::Text(const char* key) const {
    Require(Field(key).is_string(), Status::InvalidRequest);
    return Field(key).get<std::string>();
}

std::vector<Call> Call::Objects(const char* key) const {
    std::vector<Call> objects;
    for (const Json& value : Array(key)) {
        // Each refers to its element inside the body without copying it, so the request must
        // outlive them.
        objects.emplace_back(game, value);
    }
    return objects;
}

const Json& Call::Field(const char* key) const {
    // Also false when the body is no object.
    Require(body.contains(key), Status::InvalidRequest);
    return body.at(key);
}

const Json& Call::Array(const char* key) const {
    Require(Field(key).is_array(), Status::InvalidRequest);
    return Field(key);
}

} // namespace server
