/*
 * Fills one reward cell and runs its three effects as routines for the owner to await. Setup puts
 * the cell into its resting state, so it has to run before an effect is played; each effect then
 * turns on the object it needs, or returns at once when that part is not assigned. The skip flag
 * links the sparkle routine with its skip handler, and Setup is what clears it.
 */
#include "events/login/LoginBonusItem.h"

#include "data/master/MasterDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Waits.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "events/EventColoring.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuUtility.h"
#include "ui/screens/MenuUtilityObjects.h"

DESCRIBE(LoginBonusItem, Component) {
    FIELD(m_ImageSelecter);
    FIELD(m_StampAnimator);
    FIELD(m_EndAnimator);
    FIELD(m_NextBonusParticle);
    FIELD(m_ItemNumText);
    FIELD(m_ItemNumFrameImage);
    FIELD(m_ItemCountText);
    FIELD(m_ItemCountFrameImage);
    FIELD(m_ItemFrontImage);
    FIELD(m_ItemShadowImage);
    HANDLER(SkipStampAnimation);
    HANDLER(SkipNextBonusAnimation);
}

namespace {

constexpr int LoginBonusDate = 1600002;

void SetObjectActive(const auto& part, bool isActive) {
    if (part) part->GetObject().SetActive(isActive);
}

} // namespace

void LoginBonusItem::Setup(const LoginBonusCheck::LoginBonusContents* contentsData,
                           const MasterData::MasterLoginBonusColorData* colorData, int itemNum, bool completed) {
    m_NextEffectSkip = false;
    if (!contentsData) {
        GetObject().SetActive(false);
        return;
    }
    GetObject().SetActive(true);
    const std::string dayFormat = Master().GetText(TextCategory::Home, LoginBonusDate);
    // Cells count from 0 and days from 1, so cell 0 shows day 1.
    if (m_ItemNumText) m_ItemNumText->SetText(Format(dayFormat, itemNum + 1));
    if (m_StampAnimator) m_StampAnimator->Play("Idle");
    // Only a day already received starts with its stamp showing; today's stamp stays off until
    // PlayStampAnimation turns it on.
    SetObjectActive(m_StampAnimator, completed);
    SetObjectActive(m_EndAnimator, false);
    SetObjectActive(m_NextBonusParticle, false);
    const auto type = static_cast<GameDefs::RewardItemType>(contentsData->category);
    const auto picture = type == GameDefs::RewardItemType::CharaCorde ? MultiImageSelector::DataType::AvatarParts
                                                                      : MultiImageSelector::DataType::DecoAndItem;
    if (m_ImageSelecter)
        m_ImageSelecter->Apply(picture, MenuUtility::GetRewardItemImageName(type, contentsData->item_id));
    if (m_ItemCountText) m_ItemCountText->SetText(std::to_string(contentsData->count));
    ColorSetting(colorData);
}

void LoginBonusItem::ColorSetting(const MasterData::MasterLoginBonusColorData* data) {
    // Without a record the cell keeps the colours it already has.
    if (!data) return;
    using EventColoring::SetTargetsColor;
    SetTargetsColor(m_ItemFrontImage, data->RewardFrameOverColor16);
    SetTargetsColor(m_ItemShadowImage, data->RewardFrameUnderColor16);
    SetTargetsColor(m_ItemNumFrameImage, data->RewardDayFrameColor16);
    SetTargetsColor(m_ItemNumText, data->RewardDayTextColor16);
    SetTargetsColor(m_ItemCountFrameImage, data->RewardValueFrameColor16);
    SetTargetsColor(m_ItemCountText, data->RewardValueTextColor16);
}

Routine LoginBonusItem::PlayStampAnimation() {
    if (!m_StampAnimator) co_return;
    m_StampAnimator->Play("Idle");
    co_await NextFrame();
    // The stamp is shown only a frame after Idle is asked for, and it has to be active before
    // Stamp plays.
    m_StampAnimator->GetObject().SetActive(true);
    co_await MenuUtility::PlayAnimation(m_StampAnimator, "Stamp");
}

Routine LoginBonusItem::PlayLoginBonusEndAnimation() {
    if (!m_EndAnimator) co_return;
    m_EndAnimator->GetObject().SetActive(true);
    co_await MenuUtility::PlayAnimation(m_EndAnimator, "Stamp_end_in");
}

Routine LoginBonusItem::PlayNextBonusAnimation() {
    if (!m_NextBonusParticle) co_return;
    m_NextBonusParticle->GetObject().SetActive(true);
    m_NextBonusParticle->Play();
    co_await NextFrame();
    // Both waits run against deadlines: with the clock at 10 here, the sparkle lasts until 12 and
    // the pause after it until 13. A skip makes both conditions true, so one call ends the two of
    // them.
    const double sparkleEnd = Time::Now() + NextEffectSeconds;
    co_await Until([this, sparkleEnd] { return m_NextEffectSkip || Time::Now() >= sparkleEnd; });
    m_NextBonusParticle->Stop();
    const double restEnd = Time::Now() + NextEffectAfterSeconds;
    co_await Until([this, restEnd] { return m_NextEffectSkip || Time::Now() >= restEnd; });
}

void LoginBonusItem::SkipStampAnimation() {
    StartRoutine(MenuUtility::SkipAnimationToEnd(m_StampAnimator, "Stamp"));
}

bool LoginBonusItem::IsStamped() const {
    // True from the moment the stamp is turned on, so it does not tell whether the Stamp clip has
    // ended.
    return m_StampAnimator && m_StampAnimator->GetObject().IsActive();
}

bool LoginBonusItem::IsSparkling() const {
    // The object stays active after Stop, so the particle system's own state has to be asked too.
    return m_NextBonusParticle && m_NextBonusParticle->GetObject().IsActive() && !m_NextBonusParticle->IsStopped();
}
