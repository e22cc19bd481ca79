// The looks and the animations of the gacha machine.
#include "engine/animation/Animator.h"
#include "foundation/RandomValue.h"
#include "shops/gacha/result/GachaItemDataDisplay.h"
#include "shops/gacha/scene/GachaPhaseParts.h"
#include "ui/screens/MenuUtilityObjects.h"
#include "ui/widgets/ImageSelector.h"

using GachaDefs::GachaType;
namespace Defs = GachaPartsDefs;

namespace {

// One full set of image names for the machine. SetGachaMachineVariation applies every field, so
// both sets below have to fill each of them.
struct MachineLook {
    const char* machine;
    const char* ejectingMask;
    const char* basementMask;
    std::array<const char*, 4> innerBalls; ///< Balls 1, 2, 3 and 0.
};

constexpr MachineLook RareMachine{
    "machine_chage",
    "ghacha_mask03",
    "ghacha_mask02",
    {"machine_chage_tama00", "machine_chage_tama01", "machine_chage_tama02", "machine_chage_tama03"}};
constexpr MachineLook NormalMachine{
    "machine_free",
    "ghacha_mask01",
    "ghacha_mask00",
    {"machine_free_tama00", "machine_free_tama01", "machine_free_tama02", "machine_free_tama03"}};

constexpr std::array Flowers{"gacha_Flower_00", "gacha_Flower_01", "gacha_Flower_02"};
constexpr std::array NormalCapsules{"Capsule_free00", "Capsule_free01", "Capsule_free02"};
constexpr std::array RareCapsules{"Capsule_chage00", "Capsule_chage01", "Capsule_chage02"};
/// Each capsule and its open look.
constexpr std::array<std::pair<std::string_view, const char*>, 6> OpenCapsules{{
    {"Capsule_free00", "Capsule_freeOP00"},
    {"Capsule_free01", "Capsule_freeOP01"},
    {"Capsule_free02", "Capsule_freeOP02"},
    {"Capsule_chage00", "Capsule_chageOP00"},
    {"Capsule_chage01", "Capsule_chageOP01"},
    {"Capsule_chage02", "Capsule_chageOP02"},
}};
/// By rarity, from 0.
constexpr std::array ResultStates{Defs::HashRareNone,  Defs::HashRareOne,  Defs::HashRareTwo,
                                  Defs::HashRareThree, Defs::HashRareFour, Defs::HashRareFive};

// Turns a rarity into a look by a weighted draw: the table's weights for that rarity are summed, a
// number is drawn between 0 and the sum, and LookOf finds the look it falls on. With a sum of 0
// nothing is drawn and LookOf gets 0.
template <size_t Looks>
int DrawLook(const Defs::WeightTable<Looks>& table, int rarity) {
    const int weightSum = Defs::WeightSum(table, rarity);
    return Defs::LookOf(table, rarity, weightSum > 0 ? App::RandomValue::Range(0, weightSum) : 0);
}

} // namespace

int GachaPhaseParts::CalculateFlowerRarity(int rarity) const {
    return DrawLook(Defs::FlowerTable, rarity);
}

int GachaPhaseParts::CalculateBoxRarity(int rarity) const {
    return DrawLook(Defs::BoxTable, rarity);
}

int GachaPhaseParts::CalculateEffectRarity(int rarity) const {
    return DrawLook(Defs::EffectTable, rarity);
}

// Looks count from 1 and the array from 0, so look 2 applies gacha_Flower_01. Look 0 leaves the
// flower's current image in place.
void GachaPhaseParts::SetFlowerVariation() {
    const int rarity = GetTotalRarityFromGachaResults();
    const int look = CalculateFlowerRarity(rarity);
    if (look >= 1) m_FlowerSelector->Apply(Flowers.at(look - 1));
}

void GachaPhaseParts::SetGachaMachineVariation() {
    const MachineLook& look = m_GachaType == GachaType::Rare ? RareMachine : NormalMachine;
    m_GachaMachineSelector->Apply(look.machine);
    m_GachaMachineEjectingMaskSelector->Apply(look.ejectingMask);
    m_GachaMachineBasementMaskSelector->Apply(look.basementMask);
    m_GachaMachineInnerBall1Selector->Apply(look.innerBalls[0]);
    m_GachaMachineInnerBall2Selector->Apply(look.innerBalls[1]);
    m_GachaMachineInnerBall3Selector->Apply(look.innerBalls[2]);
    m_GachaMachineInnerBall0Selector->Apply(look.innerBalls[3]);
}

// The capsule follows the rarest prize of the play, not the first one shown. Look 0 falls back to
// the first capsule of the set, where the flower would keep its image.
void GachaPhaseParts::SetGachaBallVariation() {
    const int rarity = GetTotalRarityFromGachaResults();
    const int look = CalculateBoxRarity(rarity);
    const auto& capsules = m_GachaType == GachaType::Rare ? RareCapsules : NormalCapsules;
    m_GachaBallSelector->Apply(look >= 1 ? capsules.at(look - 1) : capsules.front());
}

// Finds the open look by the name of the image now on the selector, so the closed capsule has to
// be applied first: Capsule_chage01 becomes Capsule_chageOP01. An open name is not a key of the
// table, so a second call changes nothing.
void GachaPhaseParts::SetGachaBallOpenVariation() {
    const auto current = m_GachaBallSelector->GetCurrent();
    if (!current) return;
    const auto open = std::ranges::find(OpenCapsules, std::string_view(current->Name()),
                                        &std::pair<std::string_view, const char*>::first);
    if (open != OpenCapsules.end()) m_GachaBallSelector->Apply(open->second);
}

// Boxes count 1, 2, 3 from left to right. The starting value 0 means that none is picked yet, and
// plays nothing.
void GachaPhaseParts::SetBoxSelectAnimation() {
    switch (m_SelectBox) {
    case 1: return Play(Defs::HashSelectLeftBox);
    case 2: return Play(Defs::HashSelectCenterBox);
    case 3: return Play(Defs::HashSelectRightBox);
    default: return;
    }
}

void GachaPhaseParts::SetOpenBoxAnimation() {
    Play(Defs::HashSelectOpenBox);
    // A multi play opens its box with the look of its first prize.
    const int rarity = GetRarityFromGachaResults(m_GachaCount);
    const int look = CalculateEffectRarity(rarity);
    // The old effect goes before m_NowEffect is overwritten, since RemoveEffect can reach it only
    // through that field.
    RemoveEffect();
    const std::array effects{m_GachaEffectWhite, m_GachaEffectBlue, m_GachaEffectGold, m_GachaEffectRainbow};
    // Looks 1 to 4 stand for white, blue, gold and rainbow: look 3 gives index 2, gold. Look 0 is
    // raised to 1 and so shows white.
    m_NowEffect = MenuUtility::CreateObject(effects.at(std::max(look, 1) - 1), m_GachaEffectRoot);
}

void GachaPhaseParts::SetResultAnimation() {
    // Started ahead of the prize check, so the routine runs even when there is no prize to show.
    StartRoutine(RemoveEffectLater());
    const GachaResult::GetGachaData* prize = PrizeShown();
    if (!prize) return;
    m_GachaItemDataDisplay->Setup(prize->MasterId, prize->IsNew);
    const int rarity = GetRarityFromGachaResults(m_GachaCount);
    // A rarity outside the table plays nothing, though the prize's data is already set up. The
    // state starts from the top because two prizes in a row can share a rarity, and with it the
    // state.
    if (rarity >= 0 && rarity < static_cast<int>(ResultStates.size())) Play(ResultStates[rarity], true);
}

// Jumps to the end of the current animation by playing its own state on layer 0 from time 1.0. An
// empty state name leaves the animator alone.
void GachaPhaseParts::SetNowAnimationEndClip() {
    const std::string state = m_GachaAnimator->StateName();
    if (!state.empty()) m_GachaAnimator->Play(state, 0, 1.0f);
}

// Runs the animation as a routine of its own, so callers go on without waiting for it to finish.
void GachaPhaseParts::Play(std::string_view state, bool fromTop) {
    const std::string name(state);
    StartRoutine(fromTop ? MenuUtility::PlayAnimationFromTop(m_GachaAnimator, name)
                         : MenuUtility::PlayAnimation(m_GachaAnimator, name));
}

// m_NowEffect is emptied as the effect is taken, so a second call finds nothing to destroy.
void GachaPhaseParts::RemoveEffect() {
    if (const Ref<Object> effect = std::exchange(m_NowEffect, {})) effect->Destroy();
}
