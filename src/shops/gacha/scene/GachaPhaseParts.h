#pragma once

#include "data/defs/GachaDefs.h"
#include "shops/gacha/GachaResult.h"
#include "shops/gacha/scene/GachaPartsDefs.h"
#include "ui/screens/MenuResideObject.h"

namespace engine {
class Animator;
} // namespace engine
namespace QMLib {
class ImageSelector;
} // namespace QMLib
class GachaItemDataDisplay;
class MultiButton;

/// The gacha machine: its door opens, the player picks one of three boxes, the box opens with an effect that the
/// prize's rarity colours, and the prizes are shown one by one and then all together. The flower, the machine and the
/// capsule take looks that the gacha's type and the prizes' rarity choose.
class GachaPhaseParts : public MenuResideObject {
public:
    using GachaState = GachaPartsDefs::GachaState;
    using Prizes = std::vector<GachaResult::GetGachaData>;

    /// Without prizes it tells the screen at once that it is done.
    void InitializeState(GachaDefs::GachaType gachaType, GachaDefs::PlayType playType, std::optional<Prizes> results);
    void SetGachaState(GachaState state);
    void Update() override;

    void OnLeftBoxButtonClick() { SelectBox(1); }
    void OnGachaMachineButtonClick() { SelectBox(2); }
    void OnRightBoxButtonClick() { SelectBox(3); }
    void OnSkipAllButtonClick();
    void OnSkipAreaClick();
    void SetInteractable(bool isInteractable);

    int GetRarityFromGachaResults(int index) const;
    /// The rarest prize of a multi play; the one prize of a single play.
    int GetTotalRarityFromGachaResults() const;
    GachaState State() const { return m_GachaState; }
    /// The place of the prize being shown.
    int GachaCount() const { return m_GachaCount; }

private:
    DESCRIBED;

    void SelectBox(int box);
    void NotifyDone();
    Routine StateRoutine(GachaState state);
    Routine Init();
    Routine WaitForTap();
    Routine TapMachine();
    Routine WaitForResult();
    Routine Result();
    Routine TapWait();
    Routine ResultView();
    Routine End();
    /// Waits, unless the skip area is tapped.
    Routine WaitOrSkip(float seconds);
    Routine OpenCapsuleAtTheEnd(float seconds);

    // The looks and the animations.
    void SetFlowerVariation();
    void SetGachaMachineVariation();
    void SetGachaBallVariation();
    void SetGachaBallOpenVariation();
    void SetBoxSelectAnimation();
    void SetOpenBoxAnimation();
    void SetResultAnimation();
    void SetNowAnimationEndClip();
    void Play(std::string_view state, bool fromTop = false);
    void RemoveEffect();
    /// The look, counted from 1, that a weighted draw picks for a prize of this rarity; 0 outside the table.
    int CalculateFlowerRarity(int rarity) const;
    int CalculateBoxRarity(int rarity) const;
    int CalculateEffectRarity(int rarity) const;
    const GachaResult::GetGachaData* PrizeShown() const;

    // The delayed sounds.
    Routine DoorSound();
    Routine MachineMusic();
    Routine BoxJingle();
    Routine NextPrizeSound();
    Routine RemoveEffectLater();

    Ref<Animator> m_GachaAnimator;
    Ref<MultiButton> m_SkipButton;
    Ref<MultiButton> m_SkipArea;
    Ref<QMLib::ImageSelector> m_FlowerSelector;
    Ref<QMLib::ImageSelector> m_GachaMachineSelector;
    Ref<QMLib::ImageSelector> m_GachaMachineEjectingMaskSelector;
    Ref<QMLib::ImageSelector> m_GachaMachineBasementMaskSelector;
    Ref<QMLib::ImageSelector> m_GachaMachineInnerBall1Selector;
    Ref<QMLib::ImageSelector> m_GachaMachineInnerBall2Selector;
    Ref<QMLib::ImageSelector> m_GachaMachineInnerBall3Selector;
    Ref<QMLib::ImageSelector> m_GachaMachineInnerBall0Selector;
    Ref<QMLib::ImageSelector> m_GachaBallSelector;
    Ref<GachaItemDataDisplay> m_GachaItemDataDisplay;
    Ref<Object> m_GachaEffectRoot;
    Ref<Object> m_GachaEffectWhite;
    Ref<Object> m_GachaEffectBlue;
    Ref<Object> m_GachaEffectGold;
    Ref<Object> m_GachaEffectRainbow;

    GachaState m_GachaState = GachaState::Init;
    bool m_CanTapBox = false;
    bool m_CanSkip = false;
    bool m_IsSelectBox = false;
    bool m_IsSkip = false;
    int m_SelectBox = 0;
    int m_GachaCount = 0;
    bool m_IsMulti = false;
    bool m_IsStateChange = false;
    bool m_IsGachaBallOpen = false;
    Ref<Object> m_NowEffect;
    GachaDefs::GachaType m_GachaType{};
    Prizes m_GachaResultData;
};
