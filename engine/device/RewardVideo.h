#pragma once

#include "engine/core/Callback.h"

namespace engine {

/// The service that shows a video which the player watches for a reward.
class RewardVideo {
public:
    enum class Status { Prepared = 1, Started, Finished, Failed, Closed };

    virtual ~RewardVideo() = default;

    virtual bool IsPrepared() const = 0;
    /// Reports Started, then Finished if the video was watched to its end, then Closed; or Failed alone.
    virtual void Play(Callback<void(Status)> onStatus) = 0;
};

} // namespace engine
