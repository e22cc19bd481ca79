#pragma once

#include "foundation/Engine.h"

namespace engine {
class RawImage;
} // namespace engine

/// Fetches a picture from the web for the raw image on its object, and tries again until it has it.
class UIRawImageDownload : public Component {
public:
    /// The load starts in the next frame. One that is running is dropped.
    void SetTextureURL(std::string url);
    bool IsDone() const { return m_IsDone; }
    bool IsLoading() const { return m_Load.IsRunning(); }
    void RetryWaitTime(float seconds) { m_RetryWaitTime = seconds; }
    /// Lets go of the picture, and does not load it again.
    void ReleaseRawImage();

    void Update() override;

private:
    DESCRIBED;

    Routine CLoadTexture(Ref<RawImage> rawImage);

    std::string m_TextureURL;
    bool m_IsDone = false;
    float m_RetryWaitTime = 5;
    RoutineHandle m_Load;
};
