#include "engine/movie/MoviePlayer.h"

#include "engine/scene/Describe.h"

DESCRIBE(engine::MoviePlayer, engine::Component) {}

namespace engine {

void MoviePlayer::Load(const std::filesystem::path&) {
    Log(LogLevel::Warning, "Not built: MoviePlayer::Load");
    failed();
}

} // namespace engine
