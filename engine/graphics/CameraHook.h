#pragma once

namespace engine {

class RenderTexture;

/// For a component on a camera's object that copies or changes the picture after that camera has drawn.
class CameraHook {
public:
    /// Whether OnCameraDrawn is to be called in this frame.
    virtual bool WantsImage() const = 0;
    /// `image` is the camera's target with all that has been drawn so far. In a run without a graphics device this
    /// is called all the same, and the image is blank.
    virtual void OnCameraDrawn(RenderTexture& image) = 0;

protected:
    ~CameraHook() = default;
};

} // namespace engine
