/*
 * Fetches the engine's settings store as a service on each call.
 */
#include "data/user/SettingsStoreUtils.h"

#include "foundation/Engine.h"

SettingsStore& SettingsStoreUtils::Store() {
    return Service<SettingsStore>();
}

bool SettingsStoreUtils::HasObject(std::string_view key) {
    return Store().HasKey(key);
}
