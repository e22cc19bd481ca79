/*
 * Thin wrappers over the engine's digest, Base64 and GUID helpers; removing the four hyphens
 * shortens a 36-character GUID to 32.
 */
#include "net/content/ResourceUtil.h"

#include "engine/util/Base64.h"
#include "engine/util/Digest.h"
#include "engine/util/Guid.h"
#include "engine/util/Strings.h"

std::string ResourceUtil::EncodingSHA1(std::string_view bytes) {
    return engine::Digest::Sha1Hex(bytes);
}

std::string ResourceUtil::Base64Encoding(std::string_view text) {
    return engine::Base64::Encode(text);
}

std::string ResourceUtil::GetGUID() {
    return engine::ReplaceAll(engine::NewGuid(), "-", "");
}
