#pragma once

#include "foundation/Engine.h"

/// The mark over a friend's piece. It lives in the head-up layer, follows the piece on the screen, grows as the map is
/// zoomed in, and shows only while the board plays its turns.
class FriendPosDisplay : public Component {
public:
    // Set by the creator before Open.
    std::function<Vec3(const std::string&)> TargetPos2DCallback;
    std::function<bool(const std::string&)> TargetRemoveCallback;
    std::function<float()> MapCameraSizeCallBack;
    std::string UserID;

    void Open();
    void Update() override;

    /// The scale that keeps the mark in step with a map camera of this normalised size.
    static float ScaleFor(float size);

private:
    DESCRIBED;

    Routine Flow();
    void CheckRemove();
    bool UpdateVisibility();
    void Place();
    void Rescale();

    Ref<Object> m_FriendMark;
    Ref<Object> m_FriendPosDisplayRoot;
    Ref<Object> m_HeadUpRoot;
    Ref<Object> m_FriendMarkCache;
    bool m_IsRemain = true;
    bool m_IsOpen = false;
};
