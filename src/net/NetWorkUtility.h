#pragma once

#include "engine/util/DateTime.h"

/// Unix times, and the identity that is kept on the device.
namespace NetWorkUtility {

int64_t GetCurrentUnixTimestamp();
int64_t DateTimeToUnixTimestamp(engine::DateTime local);
engine::DateTime UnixTimestampToDateTime(int64_t seconds);

/// False when the id had to be made first.
bool GetUUID(std::string& uuid);
int64_t GetUserID();
void SaveUserID(int64_t id);
/// Keeps the token with the credentials, apart from the settings.
void SaveAccessToken(std::string_view token);
void RemoveUserKey();

} // namespace NetWorkUtility
