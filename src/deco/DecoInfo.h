#pragma once

#include "foundation/Engine.h"

namespace BatchManager {
class BatchObject;
}
namespace engine {
class SpriteRenderer;
}
class UserDecopartsData;

/// The harvest balloon over a placed decoration. It pops up while something is ripe, joins the balloon batch once
/// fully grown, and turns a touch into a harvest: the stock limit is tested, the harvest is shown and queued for the
/// server, and the decoration's clock restarts.
class DecoInfo : public Component {
public:
    /// Seconds that growing, and shrinking, take.
    static constexpr float PopSeconds = 0.5f;

    void Initialize(const std::shared_ptr<UserDecopartsData>& data);
    /// `showCaution` warns and stops at the stock limit, `send` queues the harvest for the server, `playSound` plays
    /// the pick-up sound.
    void Harvest(bool showCaution, bool send, bool playSound);
    /// Asked each frame while batched: whether the balloon must leave the batch.
    bool UpdateCheck() const;
    void SetBatchObjectActive(bool isActive);
    /// Leaves the batch for good, before the balloon is destroyed.
    void Remove();
    std::shared_ptr<BatchManager::BatchObject> CreateBalloonObject() const;
    std::shared_ptr<BatchManager::BatchObject> CreateIconObject() const;
    Vec2 GetScreenPos() const;

    int UniqueId() const { return m_UniqueId; }
    Ref<SpriteRenderer> IconSprite() const { return m_Icon; }
    /// The icon's picture for a harvest item; empty where the icon keeps its template's.
    static std::string IconName(int itemId);

protected:
    void OnCreated() override;
    void Update() override;

private:
    DESCRIBED;

    std::shared_ptr<UserDecopartsData> Record() const;
    /// Shrinks an icon wider than the coin's to the coin's share of the balloon.
    void FitIcon();
    void Grow(float seconds);
    void Shrink(float seconds);
    void SetScale(float scale);
    float Scale() const;
    /// A balloon of no size leaves the drawing and the touches, so that the cameras and the hit tests pass over it.
    void SetDrawn(bool isDrawn);
    /// A hidden balloon looks at its decoration on one frame in `HiddenLookFrames`, spread over the balloons.
    bool IsLookingWhileHidden() const;
    static Routine Warn(std::string itemName);

    int m_UniqueId = 0;
    Ref<SpriteRenderer> m_Icon;
    /// One stock-limit notice at a time, for all balloons.
    static inline bool m_IsOpenDialog = false;
    bool m_Disp = false;
    float m_Timer = 0;
    int m_ItemId = 0;
};
