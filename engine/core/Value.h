#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value whose objects keep their keys in order. Reading never fails: what is absent reads as null, and what
/// has another type reads as the fallback.
class Value {
public:
    using Array = std::vector<Value>;
    using Members = std::vector<std::pair<std::string, Value>>;

    Value();
    Value(bool flag);
    Value(int64_t number);
    Value(double number);
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(Array items);
    Value(Members members);
    template <std::integral Integer>
    Value(Integer number) : Value(static_cast<int64_t>(number)) {}

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    /// Nothing when `json` is not valid JSON.
    static std::optional<Value> Parse(std::string_view json);

    /// Compact JSON.
    std::string Dump() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    int64_t AsInt64(int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;
    const Array& Items() const;
    const Members& Entries() const;

    const Value* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Value& operator[](std::string_view key) const;
    const Value& operator[](size_t index) const;

    /// Sets a member, making this an object if it is not one. Returns the member.
    Value& Set(std::string_view key, Value value);
    void Remove(std::string_view key);

    /// Adds an item, making this an array if it is not one. Returns the item.
    Value& Append(Value value);

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> m_Data;
};

} // namespace engine
