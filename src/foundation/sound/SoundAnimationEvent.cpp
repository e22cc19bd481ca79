#include "engine/scene/Describe.h"
#include "foundation/Engine.h"
#include "foundation/sound/SoundUtil.h"

/// Lets the clips of the animator on its object play sound effects.
class SoundAnimationEvent : public Component {
public:
    void PlaySE(const std::string& cueName) { SoundUtil::PlaySE(cueName); }
};

DESCRIBE(SoundAnimationEvent, Component) {
    HANDLER(PlaySE);
}
