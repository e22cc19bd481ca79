#pragma once

#include "data/master/records/MasterLoginBonusColorData.h"
#include "data/wire/LoginBonusCheck.h"
#include "foundation/Engine.h"

namespace engine {
class Animator;
class Image;
class ParticleSystem;
class Text;
} // namespace engine

class MultiImageSelector;

/// One day cell of a login-bonus sheet: the reward with its count and day, the stamp of a received day, the mark of a
/// finished sheet's last day and the sparkle on tomorrow's cell.
class LoginBonusItem : public Component {
public:
    /// Without a day the cell hides. `itemNum` is the cell's place from 0.
    void Setup(const LoginBonusCheck::LoginBonusContents* contentsData,
               const MasterData::MasterLoginBonusColorData* colorData, int itemNum, bool completed);
    void ColorSetting(const MasterData::MasterLoginBonusColorData* data);

    Routine PlayStampAnimation();
    Routine PlayLoginBonusEndAnimation();
    Routine PlayNextBonusAnimation();
    void SkipStampAnimation();
    void SkipNextBonusAnimation() { m_NextEffectSkip = true; }

    bool IsStamped() const;
    bool IsSparkling() const;

    static constexpr float NextEffectSeconds = 2.0f;
    static constexpr float NextEffectAfterSeconds = 1.0f;

private:
    DESCRIBED;

    Ref<MultiImageSelector> m_ImageSelecter;
    Ref<Animator> m_StampAnimator;
    Ref<Animator> m_EndAnimator;
    Ref<ParticleSystem> m_NextBonusParticle;
    Ref<Text> m_ItemNumText;
    Ref<Image> m_ItemNumFrameImage;
    Ref<Text> m_ItemCountText;
    Ref<Image> m_ItemCountFrameImage;
    Ref<Image> m_ItemFrontImage;
    Ref<Image> m_ItemShadowImage;
    bool m_NextEffectSkip = false;
};
