#pragma once

#include "engine/graphics/CameraHook.h"
#include "foundation/Engine.h"

#include <filesystem>

namespace engine {
class Camera;
class RawImage;
class Text;
} // namespace engine

/// Makes the picture that the player shares: what the board's cameras show, under a caption, as a PNG file.
class ScreenCaptureGame : public Component, public CameraHook {
public:
    /// Starts writing the file into the data folder, which takes a few frames. An older file is removed at once.
    void CreateScreenShot(const std::string& imageFileName);
    /// Whether a picture can be taken now.
    bool IsUsedScreenShot() const;
    bool IsCapturing() const { return m_IsScreenShot; }
    /// The last request was refused, or ended without a file.
    bool HasFailed() const { return !m_IsScreenShot && m_HasFailed; }

    bool WantsImage() const override { return m_Wanted != nullptr; }
    void OnCameraDrawn(RenderTexture& image) override;

protected:
    void OnCreated() override;

private:
    DESCRIBED;

    Routine Execute(std::filesystem::path file);
    /// All that has been drawn once its own camera has had its turn at that depth.
    RoutineOf<std::shared_ptr<RenderTexture>> Shoot(float depth);
    float DepthAboveTargets() const;
    void Rest();

    std::vector<Ref<Camera>> m_TargetCameraList;
    /// The overlay, which holds the picture and the caption.
    Ref<Object> m_RootObject;
    Ref<RawImage> m_Capture;
    Ref<Text> m_Text;
    Ref<Camera> m_SelfCamera;
    /// Where the camera's next picture is to be copied.
    std::shared_ptr<RenderTexture> m_Wanted;
    bool m_IsScreenShot = false;
    bool m_HasFailed = false;
};
