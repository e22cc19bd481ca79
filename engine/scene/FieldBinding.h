/*
 * Converts template values to C++ fields, and redirects the references in copied fields. ReadField
 * picks a reader from the field's type at compile time; records, lists and optionals call it again
 * for their parts, so nested types need no code of their own. Retarget walks the same kinds of
 * containers after a plain copy, changing only the references it finds. Problems in a template are
 * reported through the Binder that is passed along.
 */
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Record.h"
#include "engine/scene/Binder.h"
#include "engine/scene/ObjectCopier.h"

namespace engine {

/// Fills a field from a template's value. Any other type takes part through `void ReadFrom(const Value&, Binder&)`.
template <class T>
void ReadField(const Value& value, T& field, Binder& binder);

namespace detail {

template <class T>
void ReadReference(const Value& value, Ref<T>& field, Binder& binder) {
    const Ref<Object> object = binder.ReadObject(value);
    if constexpr (std::is_same_v<T, Object>) {
        field = object;
    } else {
        // Holding the object as well keeps alive another template's tree that the component is in.
        field = object ? KeepingAlive(object->Get<T>(), object.Life()) : Ref<T>();
        // An empty `object` is not reported here; this message is for an object that was found but
        // lacks the component.
        if (object && !field) binder.Fail(value.AsString() + " has no " + TypeName(typeid(T)));
    }
}

template <class... Arguments>
void ReadEvent(const Value& value, Event<Arguments...>& field, Binder& binder) {
    for (const Binder::BoundHandler& bound : binder.ReadHandlers(value)) {
        // An argument written in the template wins over the event's own: with 5 written and 2
        // passed, the handler gets the Value 5. The target comes in as a parameter and is not
        // captured, which lets Retarget redirect a copied binding.
        const auto call = [handler = bound.handler, written = bound.argument](Tracked& target, Arguments... passed) {
            handler->call(static_cast<Component&>(target), written.has_value() ? written : std::any(passed...));
        };
        field.Bindings().push_back({bound.target, call});
    }
}

template <class T>
void ReadRecord(const Value& value, T& record, Binder& binder) {
    binder.Expect(value.IsObject(), "keys and values", value);
    // Goes by the keys present in the template, so a field whose key is absent keeps its value.
    for (const auto& [name, member] : value.Entries()) {
        bool isKnown = false;
        record.VisitFields([&](std::string_view key, auto& field) {
            if (key != name) return;
            isKnown = true;
            ReadField(member, field, binder);
        });
        if (!isKnown) binder.Fail("unknown key '" + name + "'");
    }
}

template <class T>
void ReadList(const Value& value, T& list, Binder& binder) {
    binder.Expect(value.IsArray(), "a list", value);
    // A vector takes the template's length, while an array's length is fixed and has to match:
    // three elements given two items fail the check below.
    if constexpr (IsA<T, std::vector>) list.resize(value.Items().size());
    binder.Expect(list.size() == value.Items().size(), std::to_string(list.size()) + " items", value);
    for (size_t index = 0; index < list.size(); ++index) {
        // Reads into a fresh local, since the elements of a vector<bool> are proxies that cannot
        // bind to `T&`. Nothing of an old element carries over.
        typename T::value_type item{};
        ReadField(value[index], item, binder);
        list[index] = std::move(item);
    }
}

/// Aims the references inside a copied field at the copy.
template <class T>
void Retarget(T& field, const ObjectCopier& copier) {
    // Types without a branch here stay as copied. A shared_ptr is one, so the original and the
    // copy share the asset.
    if constexpr (IsA<T, Ref>) {
        field = copier.Counterpart(field);
    } else if constexpr (IsA<T, Event>) {
        field.Clear();
        for (auto& binding : field.Bindings()) {
            Retarget(binding.target, copier);
        }
    } else if constexpr (Record<T>) {
        field.VisitFields([&copier](std::string_view, auto& member) { Retarget(member, copier); });
    } else if constexpr (IsA<T, std::optional>) {
        if (field) Retarget(*field, copier);
    } else if constexpr (IsA<T, std::vector> || IsArray<T>) {
        // `auto&&` also accepts the temporary proxies of vector<bool>.
        for (auto&& item : field) {
            Retarget(item, copier);
        }
    }
}

} // namespace detail

template <class T>
void ReadField(const Value& value, T& field, Binder& binder) {
    // Comes first, so that a type's own ReadFrom takes precedence over the built-in readers.
    if constexpr (requires { field.ReadFrom(value, binder); }) {
        field.ReadFrom(value, binder);
    } else if constexpr (detail::IsA<T, Ref>) {
        detail::ReadReference(value, field, binder);
    } else if constexpr (detail::IsA<T, Event>) {
        detail::ReadEvent(value, field, binder);
    } else if constexpr (detail::IsA<T, std::shared_ptr>) {
        using Held = typename T::element_type;
        // An asset of another class makes the dynamic cast, and so the field, null.
        field =
            std::const_pointer_cast<Held>(std::dynamic_pointer_cast<const Held>(binder.ReadAsset(Held::Kind, value)));
    } else if constexpr (Record<T>) {
        detail::ReadRecord(value, field, binder);
    } else if constexpr (detail::IsA<T, std::optional>) {
        // Null means "no value". Anything else is read into a newly made value, not merged with
        // the old one.
        field.reset();
        if (!value.IsNull()) ReadField(value, field.emplace(), binder);
    } else if constexpr (detail::IsA<T, std::vector> || detail::IsArray<T>) {
        detail::ReadList(value, field, binder);
    } else if constexpr (std::is_enum_v<T>) {
        // Accepts a name or an integer. A name that parses wins; an integer is cast without
        // checking that an enumerator has it.
        const auto named = ParseEnum<T>(value.AsString());
        if (!named && !value.IsInteger()) binder.Fail(value.Dump() + " is no " + TypeName(typeid(T)));
        field = named.value_or(static_cast<T>(value.AsInt()));
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        binder.Expect(value.IsNumber(), "a number", value);
        // The number is narrowed to the field's width: 300 in a uint8_t becomes 44.
        field = static_cast<T>(value.AsInt64());
    } else {
        binder.Read(value, field);
    }
}

} // namespace engine
