#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

template <class Signature>
class Callback;

/// A stored function that falls silent when its owner is gone: `{this, [this] { ... }}` or `{this, &Window::Refresh}`.
/// Calling an empty or silent one does nothing and gives a default result.
template <class Result, class... Arguments>
class Callback<Result(Arguments...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : m_Life(owner->Life()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            m_Function = std::bind_front(function, owner);
        } else {
            m_Function = std::move(function);
        }
    }

    template <class Owner, class Function>
    Callback(const Ref<Owner>& owner, Function function) : Callback(&*owner, std::move(function)) {}

    /// A function that captures nothing needs no owner.
    template <class Function>
        requires std::is_invocable_r_v<Result, Function, Arguments...> &&
                 (std::is_empty_v<Function> || std::is_pointer_v<Function>)
    Callback(Function function) : m_Function(function) {}

    /// For a function that holds by value everything that it uses.
    static Callback Unowned(std::function<Result(Arguments...)> function) {
        Callback callback;
        callback.m_Function = std::move(function);
        return callback;
    }

    explicit operator bool() const { return m_Function && (!m_Life || *m_Life); }
    bool BelongsTo(const Tracked* owner) const { return m_Life == owner->Life(); }

    Result operator()(Arguments... arguments) const {
        if (!*this) return Result();
        const auto function = m_Function; // The call may replace this very callback.
        return function(std::forward<Arguments>(arguments)...);
    }

private:
    LifeToken m_Life;
    std::function<Result(Arguments...)> m_Function;
};

/// A list of listeners, added by code or bound by a template. One that throws does not keep the others from hearing.
template <class... Arguments>
class Event {
public:
    /// A handler that a template named. Unlike a listener it is copied with its object, and then aims at the copy.
    struct Binding {
        Ref<Tracked> target;
        std::function<void(Tracked&, Arguments...)> call;
    };

    void Add(Callback<void(Arguments...)> listener) {
        std::erase_if(m_Listeners, [](const auto& known) { return !known; });
        m_Listeners.push_back(std::move(listener));
    }

    template <class Owner, class Function>
    void Add(const Owner& owner, Function function) {
        Add({owner, std::move(function)});
    }

    void Remove(const Tracked* owner) {
        std::erase_if(m_Listeners, [owner](const auto& listener) { return listener.BelongsTo(owner); });
    }

    /// Removes the listeners that code added; the template's bindings stay.
    void Clear() { m_Listeners.clear(); }
    bool IsEmpty() const { return m_Listeners.empty() && m_Bindings.empty(); }
    std::vector<Binding>& Bindings() { return m_Bindings; }

    void Invoke(Arguments... arguments) const {
        const Event snapshot = *this; // A listener may change the list, or destroy it.
        for (const Binding& binding : snapshot.m_Bindings) {
            if (binding.target) RunGuarded("a bound handler", [&] { binding.call(*binding.target, arguments...); });
        }
        for (const auto& listener : snapshot.m_Listeners) {
            RunGuarded("an event listener", [&] { listener(arguments...); });
        }
    }

    void operator()(Arguments... arguments) const { Invoke(arguments...); }

private:
    std::vector<Binding> m_Bindings;
    std::vector<Callback<void(Arguments...)>> m_Listeners;
};

} // namespace engine
