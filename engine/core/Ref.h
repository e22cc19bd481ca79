#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

/// Reads true for as long as its owner lives.
using LifeToken = std::shared_ptr<const bool>;

/// Something that a Ref can point to and a Callback can belong to.
class Tracked : public std::enable_shared_from_this<Tracked> {
public:
    Tracked() = default;
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { EndLife(); }

    bool IsAlive() const { return *m_Alive; }
    LifeToken Life() const { return m_Alive; }

protected:
    void EndLife() { *m_Alive = false; }

private:
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

/// The name of a type as it is written in the code.
std::string TypeName(const std::type_info& type);

/// Thrown when an empty Ref is followed.
class EmptyRefError : public std::logic_error {
public:
    explicit EmptyRefError(const std::type_info& pointerType);
};

/// A pointer that owns nothing and reads as empty once its target is destroyed. Following an empty one throws.
/// `T` may be an incomplete type wherever the Ref is only held, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, LifeToken life) : m_Target(target), m_Life(std::move(life)) {}

    template <class Source>
        requires std::convertible_to<Source*, T*>
    Ref(Source* target) : m_Target(target), m_Life(target ? target->Life() : nullptr) {}

    template <class Source>
        requires std::convertible_to<Source*, T*>
    Ref(Source& target) : Ref(&target) {}

    template <class Source>
        requires std::convertible_to<Source*, T*>
    Ref(const Ref<Source>& other) : m_Target(other.Get()), m_Life(other.Life()) {}

    /// The target, or null.
    T* Get() const { return m_Life && *m_Life ? m_Target : nullptr; }
    const LifeToken& Life() const { return m_Life; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        T* target = Get();
        if (!target) throw EmptyRefError(typeid(T*));
        return target;
    }

    /// The target seen as another class or interface; empty when it is not one.
    template <class Other>
    Ref<Other> As() const {
        return {dynamic_cast<Other*>(Get()), m_Life};
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_Target = nullptr;
    LifeToken m_Life;
};

template <class T>
Ref(T*) -> Ref<T>;

/// `reference`, made to keep `owner` alive for as long as it or a copy of it lasts. It still reads as empty once its
/// target is destroyed, and it still has its target's life token as far as `Life().get()` tells.
template <class T>
Ref<T> KeepingAlive(const Ref<T>& reference, std::shared_ptr<const void> owner) {
    if (!reference) return reference;
    const auto held =
        std::make_shared<std::pair<std::shared_ptr<const void>, LifeToken>>(std::move(owner), reference.Life());
    return {reference.Get(), LifeToken(held, held->second.get())};
}

} // namespace engine
