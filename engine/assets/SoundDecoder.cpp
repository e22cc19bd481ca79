// Sounds are stored as WAV files.

#include "engine/assets/AssetDecoder.h"
#include "engine/audio/SoundClip.h"

namespace engine {
namespace {

std::shared_ptr<Asset> DecodeSound(const std::string&, std::string wav, AssetSource&) {
    return std::make_shared<SoundClip>(std::move(wav));
}

const AssetDecoder sounds{SoundClip::Kind, DecodeSound};

} // namespace
} // namespace engine
