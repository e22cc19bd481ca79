#pragma once

#include "foundation/Engine.h"

namespace App {

/// The base of every manager: it keeps the one live `T`, and a second one removes itself. It never creates one.
template <class T>
class SingletonComponent : public Component {
public:
    /// Empty before the manager is created, after it is destroyed, and once the application is quitting.
    static const Ref<T>& Instance() { return instance_; }
    static bool isExist() { return static_cast<bool>(instance_); }

    /// When set, a duplicate takes its whole object with it.
    static void SetDestroyWithOwnerOnAwake(bool value) { IsDestroyWithOwnerOnAwake = value; }

    void OnCreated() final {
        if (!instance_) {
            instance_ = static_cast<T*>(this);
            OnAwake();
        } else if (IsDestroyWithOwnerOnAwake) {
            GetObject().Destroy();
        } else {
            Destroy();
        }
    }

    /// A class that overrides this calls it too.
    void OnDestroyed() override {
        if (instance_.Get() == this) Forget();
    }

    void OnQuitting() final { OnQuit(); }

protected:
    virtual void OnQuit() { Forget(); }

    /// The manager's own set-up. It does not run on a duplicate.
    virtual void OnAwake() {}

private:
    static void Forget() {
        instance_ = nullptr;
        IsDestroyWithOwnerOnAwake = false;
    }

    static inline Ref<T> instance_;
    static inline bool IsDestroyWithOwnerOnAwake = false;
};

} // namespace App
