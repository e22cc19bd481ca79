#pragma once

#include "engine/ui/events/PointerEvent.h"
#include "foundation/SingletonComponent.h"

namespace engine {
class BoxCollider2D;
class Camera;
} // namespace engine

class GridPanelButton;

/// The board's view, and the receiver of every touch that misses the windows and the HUD. The cameras stand still
/// over the origin, and the field moves under them. A size is half the view's height in world units.
class GameCameraController : public App::SingletonComponent<GameCameraController>,
                             public IPointerDownHandler,
                             public IDragHandler,
                             public IPointerUpHandler,
                             public IPointerClickHandler,
                             public IWheelHandler {
public:
    static constexpr float ZoomSizeMin = 2;
    static constexpr float ZoomSizeDefault = 5;
    static constexpr float ZoomSizeMax = 20;

    /// Starts to receive touches.
    void Initialize();

    void SetOrthographicSize(float size);
    float GetOrthographicSize() const;
    float GetOrthographicSizeNormalized() const { return GetOrthographicSize() / ZoomSizeDefault; }
    /// Leaves the size that the player chose as it is, for ResetZoomToSaved.
    void ZoomToTarget(float zoomsize, float time);
    void ResetZoomToSaved(float time) { ZoomToTarget(m_savedZoom, time); }

    // These take a point of the field, ignore its depth, and know no limits.
    void SetCameraPosition(float x, float y, float z);
    void SetCamera(float x, float y, float z) { SetCameraPosition(x, y, z); }
    void GotoTarget(float x, float y, float z, float time);
    /// The point of the field in the middle of the screen.
    Vec2 ViewCentre() const;
    /// Pulls the view back over the map.
    void FieldLimitAdjust();

    // From a distance in pixels to one in the world.
    Vec2 GetScreen2World(float x, float y) const;
    Vec2 GetScreen2WorldMapCamera(float x, float y) const;
    Vec2 GetWorld2Screen(float x, float y) const;

    /// Shows a still picture in place of the board, and the board again.
    void RequestRenderCaptureScreen(int sampleCount);
    void ResetCaptureScreen();

    /// The switch of all input on the board, taps included.
    void SetScrollEnable(bool flag) { m_isDragEnable = flag; }
    bool IsScrollEnable() const { return m_isDragEnable; }

    // While the tutorial is unfinished, its mask lets only the granted tap and drags through.
    void SetTutorialMaskStart() { ResetTutorialMask(true); }
    void SetTutorialMaskEnd() { ResetTutorialMask(false); }
    void SetTutorialMaskEnable(bool flag) { m_isTutorialMaskEnable = flag; }
    void SetTutorialMaskTapOnce(bool flag) { m_isTutorialMaskTapOnce = flag; }
    void SetTutorialMaskDragEnable(bool flag) { m_isTutorialMaskDragEnable = flag; }

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnWheel(PointerEvent& event) override;
    void Update() override;

protected:
    void OnAwake() override;

private:
    DESCRIBED;

    struct TouchInfomation {
        Vec2 position{0};
        Vec2 delta{0};
    };

    /// How far an animation has come.
    struct Progress {
        /// From 0 to 1. At 1 it stops running.
        float Advance();

        bool isRunning = false;
        float duration = 0;
        float elapsed = 0;
    };

    Vec2 ViewSize() const;
    void FitInputArea();
    void MoveField(Vec2 offset);
    void UpdateScroll();
    void UpdateZoom();
    /// False when the size stays as it is.
    bool ZoomByPlayer(float size);
    void UpdateSwape();

    void ResetTutorialMask(bool isEnabled);
    bool IsMasked(bool isGranted) const;
    bool CanDrag() const;
    void ForgetPendingTap();
    std::vector<BoxCollider2D*> CollidersAt(Vec2 screenPoint) const;
    template <class T>
    Ref<T> FirstAt(Vec2 screenPoint) const;
    Ref<Object> ChooseTapped(const std::vector<BoxCollider2D*>& colliders, Vec2 screenPoint) const;
    Ref<Object> ChooseTappedAtPress() const;
    void PressBoard(Vec2 point);
    void PressOtherMap(Vec2 point);
    void DragTwoFingers(const PointerEvent& event);
    void DragOneFinger(const PointerEvent& event);
    void CheckHold();
    void SendPanelTap(const Ref<GridPanelButton>& button) const;
    void ClickBoard(Vec2 point);
    void ClickLand(Vec2 point);

    Ref<Camera> m_RouteCamera;
    Ref<Camera> m_MapCamera;
    Ref<Object> m_Field;
    Ref<Object> m_3DMap;
    Ref<BoxCollider2D> m_InputArea;

    Progress m_Scroll;
    Vec2 m_targetBasePosition{0};
    Vec2 m_TargetPosition{0};
    Progress m_Zoom;
    float m_targetZoom = ZoomSizeDefault;
    float m_savedZoom = ZoomSizeDefault;

    bool m_isDragEnable = false;
    bool m_isLayoutDrag = false;   ///< The finger holds the placement cursor.
    bool m_findableLayout = false; ///< A tap on the land is pending.
    bool m_findableButton = false; ///< A tap on a panel, a piece or an advert is pending.
    bool m_isHarvestDrag = false;  ///< The finger has harvested, and no longer scrolls.
    double m_TapStartTime = 0;
    Vec2 m_BeginTapPosition{0};
    /// What lay under the finger when it came down on the board, while the view may move under a resting finger.
    std::vector<Ref<BoxCollider2D>> m_PressedColliders;
    std::array<TouchInfomation, 2> m_touchInformation;
    int m_onDragCount = 0;

    bool m_isTutorialMaskEnable = true;
    bool m_isTutorialMaskTapOnce = false;
    bool m_isTutorialMaskDragEnable = false;
};
