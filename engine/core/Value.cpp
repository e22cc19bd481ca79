/*
 * Holds a JSON value in one variant and answers each read from whichever alternative is active.
 * Scalar reads fall back to the caller's default, while container reads fall back to shared empty
 * objects, so lookups can be chained through absent members. Writes go the other way: Set and
 * Append replace a value of another type with an empty container before adding to it.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

const Value& Null() {
    static const Value null;
    return null;
}

template <class Wanted, class Data>
const Wanted& HeldOrEmpty(const Data& data) {
    // Static, because the reference handed out must outlive the call.
    static const Wanted empty;
    const Wanted* held = std::get_if<Wanted>(&data);
    return held ? *held : empty;
}

} // namespace

Value::Value() = default;
Value::Value(bool flag) : m_Data(flag) {}
Value::Value(int64_t number) : m_Data(number) {}
Value::Value(double number) : m_Data(number) {}
Value::Value(std::string text) : m_Data(std::move(text)) {}
Value::Value(std::string_view text) : m_Data(std::string(text)) {}
Value::Value(const char* text) : m_Data(std::string(text)) {}
Value::Value(Array items) : m_Data(std::move(items)) {}
Value::Value(Members members) : m_Data(std::move(members)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// Both assignments take the new data out first, because it may be a part of the old.
Value& Value::operator=(const Value& other) {
    // The copy is complete before anything is replaced, so a failed allocation leaves this value
    // as it was.
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
    auto data = std::move(other.m_Data);
    m_Data = std::move(data);
    return *this;
}

bool Value::IsNull() const {
    return std::holds_alternative<std::monostate>(m_Data);
}

bool Value::IsBool() const {
    return std::holds_alternative<bool>(m_Data);
}

bool Value::IsInteger() const {
    return std::holds_alternative<int64_t>(m_Data);
}

bool Value::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(m_Data);
}

bool Value::IsString() const {
    return std::holds_alternative<std::string>(m_Data);
}

bool Value::IsArray() const {
    return std::holds_alternative<Array>(m_Data);
}

bool Value::IsObject() const {
    return std::holds_alternative<Members>(m_Data);
}

bool Value::AsBool(bool fallback) const {
    return IsBool() ? std::get<bool>(m_Data) : fallback;
}

int Value::AsInt(int fallback) const {
    const int64_t number = AsInt64(fallback);
    // The fallback is itself an int, so it passes this test; 3000000000 does not and gives the
    // fallback.
    return std::in_range<int>(number) ? static_cast<int>(number) : fallback;
}

int64_t Value::AsInt64(int64_t fallback) const {
    // Just below 2^63, about 9.22e18, so the cast below is always defined. A value that is no
    // number comes back as Limit itself and fails the test, as NaN does. A fraction is cut towards
    // zero: 2.7 gives 2.
    constexpr double Limit = 9e18;
    if (IsInteger()) return std::get<int64_t>(m_Data);
    const double number = AsDouble(Limit);
    return std::abs(number) < Limit ? static_cast<int64_t>(number) : fallback;
}

float Value::AsFloat(float fallback) const {
    return static_cast<float>(AsDouble(fallback));
}

double Value::AsDouble(double fallback) const {
    // Integers go first, because IsNumber is true for them too and std::get<double> would throw.
    if (IsInteger()) return static_cast<double>(std::get<int64_t>(m_Data));
    return IsNumber() ? std::get<double>(m_Data) : fallback;
}

std::string Value::AsString(std::string_view fallback) const {
    return IsString() ? std::get<std::string>(m_Data) : std::string(fallback);
}

const Value::Array& Value::Items() const {
    return HeldOrEmpty<Array>(m_Data);
}

const Value::Members& Value::Entries() const {
    return HeldOrEmpty<Members>(m_Data);
}

const Value* Value::Find(std::string_view key) const {
    // A linear search. The pointer returned goes into the member vector, so adding or removing
    // members may invalidate it.
    for (const auto& [name, value] : Entries()) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Value& Value::operator[](std::string_view key) const {
    const Value* member = Find(key);
    return member ? *member : Null();
}

const Value& Value::operator[](size_t index) const {
    return index < Items().size() ? Items()[index] : Null();
}

Value& Value::Set(std::string_view key, Value value) {
    if (!IsObject()) m_Data = Members();
    auto& members = std::get<Members>(m_Data);
    for (auto& [name, member] : members) {
        // An existing key keeps its place in the order and only its value changes.
        if (name == key) return member = std::move(value);
    }
    return members.emplace_back(key, std::move(value)).second;
}

void Value::Remove(std::string_view key) {
    if (!IsObject()) return;
    std::erase_if(std::get<Members>(m_Data), [key](const auto& member) { return member.first == key; });
}

Value& Value::Append(Value value) {
    if (!IsArray()) m_Data = Array();
    return std::get<Array>(m_Data).emplace_back(std::move(value));
}

bool Value::operator==(const Value& other) const {
    // The alternatives must match as well, so integer 1 differs from 1.0, and objects with the
    // same members in another order are unequal.
    return m_Data == other.m_Data;
}

} // namespace engine
