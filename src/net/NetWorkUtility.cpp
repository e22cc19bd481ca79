/*
 * Converts between Unix seconds and local time through the Clock service, and keeps the player's
 * identity under three keys. The two ids lie in the settings and the token in the credential
 * store, so RemoveUserKey has to clear both.
 */
#include "net/NetWorkUtility.h"

#include "engine/io/SettingsStore.h"
#include "engine/util/Clock.h"
#include "engine/util/Guid.h"
#include "foundation/Engine.h"

namespace NetWorkUtility {
namespace {

constexpr auto UUID_key = "uuid";
constexpr auto UserID_key = "userid";
constexpr auto AccessToken_key = "access_token";

} // namespace

int64_t GetCurrentUnixTimestamp() {
    return Service<Clock>().UtcNow().ToUnixSeconds();
}

int64_t DateTimeToUnixTimestamp(DateTime local) {
    return Service<Clock>().ToUtc(local).ToUnixSeconds();
}

DateTime UnixTimestampToDateTime(int64_t seconds) {
    return Service<Clock>().ToLocal(DateTime::FromUnixSeconds(seconds));
}

bool GetUUID(std::string& uuid) {
    auto& settings = Service<SettingsStore>();
    const bool existed = settings.HasKey(UUID_key);
    if (!existed) {
        settings.SetString(UUID_key, NewGuid());
        // Written out at once, so that the next start finds this id and does not make another.
        settings.Save();
    }
    uuid = settings.GetString(UUID_key);
    return existed;
}

int64_t GetUserID() {
    // Text that does not parse as an integer reads as 0.
    return FromJson<int64_t>(Service<SettingsStore>().GetString(UserID_key)).value_or(0);
}

void SaveUserID(int64_t id) {
    Service<SettingsStore>().SetString(UserID_key, std::to_string(id));
}

void SaveAccessToken(std::string_view token) {
    Service<CredentialStore>().SetString(AccessToken_key, token);
}

void RemoveUserKey() {
    Service<SettingsStore>().DeleteKey(UserID_key);
    // The next GetUUID then makes a new id and returns false.
    Service<SettingsStore>().DeleteKey(UUID_key);
    Service<CredentialStore>().DeleteKey(AccessToken_key);
}

} // namespace NetWorkUtility
