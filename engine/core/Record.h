#pragma once

#include "engine/core/Value.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

/// Lists a record's fields, in the order in which they are written. A field's key is its name without a trailing
/// underscore, which lets a C++ keyword be a key.
#define FIELDS(...)                                                                                                    \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor&& visitor) {                                                                              \
        engine::detail::VisitEach(visitor, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                   \
    }

/// The same for a record that extends `Base`, whose fields come first.
#define FIELDS_AFTER(Base, ...)                                                                                        \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor&& visitor) {                                                                              \
        Base::VisitFields(visitor);                                                                                    \
        engine::detail::VisitEach(visitor, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                   \
    }

namespace engine {
namespace detail {

/// Takes the first name off a comma-separated list.
std::string_view TakeKey(std::string_view& names);

template <class Visitor, class... Fields>
void VisitEach([[maybe_unused]] Visitor& visitor, [[maybe_unused]] std::string_view names, Fields&... fields) {
    (visitor(TakeKey(names), fields), ...);
}

struct AnyVisitor {
    template <class Field>
    void operator()(std::string_view, Field&) const {}
};

template <class T, template <class...> class Template>
constexpr bool IsA = false;
template <template <class...> class Template, class... Arguments>
constexpr bool IsA<Template<Arguments...>, Template> = true;

template <class T>
constexpr bool IsArray = false;
template <class T, size_t Size>
constexpr bool IsArray<std::array<T, Size>> = true;

template <class T>
constexpr bool MayBeAbsent = IsA<T, std::optional> || IsA<T, std::shared_ptr>;

// Peers differ on whether they send a number as text, and a flag as a number, so each is accepted for the other.
std::optional<int64_t> ReadInteger(const Value& value);
std::optional<double> ReadReal(const Value& value);
void ReadBool(const Value& value, bool& target);
void ReadString(const Value& value, std::string& target);

/// The double that is written with the same few digits as `number`.
double Widen(float number);

} // namespace detail

template <class T>
concept Record = requires(T& record) { record.VisitFields(detail::AnyVisitor()); };

/// Writes a record, number, text, enumerator (as its number), list or map. A field that is an empty `optional` or
/// `shared_ptr` is left out. Any other type takes part through a member `Value ToValue() const`.
template <class T>
Value ToValue(const T& source) {
    if constexpr (requires { source.ToValue(); }) {
        return source.ToValue();
    } else if constexpr (Record<T>) {
        Value object{Value::Members()};
        const_cast<T&>(source).VisitFields([&object]<class Field>(std::string_view key, const Field& field) {
            if constexpr (detail::MayBeAbsent<Field>) {
                if (!field) return;
            }
            object.Set(key, engine::ToValue(field));
        });
        return object;
    } else if constexpr (detail::MayBeAbsent<T>) {
        return source ? engine::ToValue(*source) : Value();
    } else if constexpr (detail::IsA<T, std::vector> || detail::IsArray<T>) {
        Value array{Value::Array()};
        for (const typename T::value_type& item : source) {
            array.Append(engine::ToValue(item));
        }
        return array;
    } else if constexpr (detail::IsA<T, std::map>) {
        Value object{Value::Members()};
        for (const auto& [key, item] : source) {
            const Value name = engine::ToValue(key);
            object.Set(name.IsString() ? name.AsString() : name.Dump(), engine::ToValue(item));
        }
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(source);
    } else if constexpr (std::is_same_v<T, float>) {
        return detail::Widen(source);
    } else {
        return source;
    }
}

/// Reads what ToValue writes. Unknown keys are ignored, and a missing key or a value of the wrong type leaves the field
/// as it is. Any other type takes part through a member `void FromValue(const Value&)`.
template <class T>
void FromValue(const Value& value, T& target) {
    if constexpr (requires { target.FromValue(value); }) {
        target.FromValue(value);
    } else if constexpr (Record<T>) {
        target.VisitFields([&value](std::string_view key, auto& field) {
            if (const Value* member = value.Find(key)) engine::FromValue(*member, field);
        });
    } else if constexpr (detail::MayBeAbsent<T>) {
        using Held = std::remove_cvref_t<decltype(*target)>;
        target.reset();
        if (value.IsNull() || (Record<Held> && !value.IsObject())) return;
        Held held{};
        engine::FromValue(value, held);
        if constexpr (detail::IsA<T, std::optional>) {
            target = std::move(held);
        } else {
            target = std::make_shared<Held>(std::move(held));
        }
    } else if constexpr (detail::IsA<T, std::vector>) {
        if (!value.IsArray()) return;
        target.clear();
        for (const Value& item : value.Items()) {
            typename T::value_type element{};
            engine::FromValue(item, element);
            target.push_back(std::move(element));
        }
    } else if constexpr (detail::IsArray<T>) {
        for (size_t index = 0; index < target.size(); ++index) {
            engine::FromValue(value[index], target[index]);
        }
    } else if constexpr (detail::IsA<T, std::map>) {
        if (!value.IsObject()) return;
        target.clear();
        for (const auto& [name, item] : value.Entries()) {
            typename T::key_type key{};
            engine::FromValue(Value(name), key);
            engine::FromValue(item, target[key]);
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        detail::ReadBool(value, target);
    } else if constexpr (std::is_enum_v<T>) {
        auto number = static_cast<std::underlying_type_t<T>>(target);
        engine::FromValue(value, number);
        target = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        const auto number = detail::ReadInteger(value);
        if (number && std::in_range<T>(*number)) target = static_cast<T>(*number);
    } else if constexpr (std::is_floating_point_v<T>) {
        target = static_cast<T>(detail::ReadReal(value).value_or(target));
    } else if constexpr (std::is_same_v<T, Value>) {
        target = value;
    } else {
        detail::ReadString(value, target);
    }
}

template <class T>
std::string ToJson(const T& source) {
    return engine::ToValue(source).Dump();
}

/// Reads over `target`. False, with `target` untouched, when the text is not JSON or a record is given no object.
template <class T>
bool FromJson(std::string_view json, T& target) {
    const auto value = Value::Parse(json);
    if (!value || (Record<T> && !value->IsObject())) return false;
    engine::FromValue(*value, target);
    return true;
}

template <class T>
std::optional<T> FromJson(std::string_view json) {
    T target{};
    if (!engine::FromJson(json, target)) return std::nullopt;
    return target;
}

} // namespace engine
