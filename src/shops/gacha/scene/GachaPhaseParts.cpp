/*
 * Plays the gacha machine's show, from the opening door to the result dialog, as a chain of
 * states. InitializeState stores the prizes and asks for the first state; SetGachaState only
 * records a request, and Update starts the routine for it. The routines share flags: a tap on a
 * box ends the wait in TapMachine, and a skip shortens the waits that watch m_IsSkip. A multi play
 * goes through Result once per prize, counted by m_GachaCount, and both kinds of play then meet in
 * ResultView. End tells the screen above that the show is over.
 */
#include "shops/gacha/scene/GachaPhaseParts.h"

#include "data/master/MasterDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "foundation/sound/SoundManager.h"
#include "shops/gacha/result/GachaItemDataDisplay.h"
#include "shops/gacha/result/GachaMultiResultWindow.h"
#include "shops/gacha/result/GachaSingleResultWindow.h"
#include "shops/gacha/scene/MenuGachaAct.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuUtilityObjects.h"
#include "ui/widgets/ImageSelector.h"
#include "ui/widgets/MultiButton.h"

using GachaPartsDefs::GachaState;

DESCRIBE(GachaPhaseParts, Component) {
    FIELD(m_GachaAnimator);
    FIELD(m_SkipButton);
    FIELD(m_SkipArea);
    FIELD(m_FlowerSelector);
    FIELD(m_GachaMachineSelector);
    FIELD(m_GachaMachineEjectingMaskSelector);
    FIELD(m_GachaMachineBasementMaskSelector);
    FIELD(m_GachaMachineInnerBall1Selector);
    FIELD(m_GachaMachineInnerBall2Selector);
    FIELD(m_GachaMachineInnerBall3Selector);
    FIELD(m_GachaMachineInnerBall0Selector);
    FIELD(m_GachaBallSelector);
    FIELD(m_GachaItemDataDisplay);
    FIELD(m_GachaEffectRoot);
    FIELD(m_GachaEffectWhite);
    FIELD(m_GachaEffectBlue);
    FIELD(m_GachaEffectGold);
    FIELD(m_GachaEffectRainbow);
    HANDLER(OnLeftBoxButtonClick);
    HANDLER(OnGachaMachineButtonClick);
    HANDLER(OnRightBoxButtonClick);
    HANDLER(OnSkipAllButtonClick);
    HANDLER(OnSkipAreaClick);
}

namespace {

constexpr float DoorSeconds = 3;
constexpr float BoxOpenDelaySeconds = 4.1f;
constexpr float BoxOpenSeconds = 3;
/// The capsule shows open once so little of the box's opening is left.
constexpr float CapsuleOpenSecondsLeft = 1.27f;
constexpr float PrizeSeconds = 3;
constexpr float SettleSeconds = 0.1f;
constexpr float EffectRemovalSeconds = 0.2f;
constexpr int CrystalFirst = 400001;
constexpr int CrystalLast = 499999;

auto Sounds() {
    return SoundControl::SoundManager::Instance();
}

} // namespace

void GachaPhaseParts::InitializeState(GachaDefs::GachaType gachaType, GachaDefs::PlayType playType,
                                      std::optional<Prizes> results) {
    if (!results || results->empty()) {
        // With no prizes the screen is told at once; m_IsActive is not set here, so an idle object
        // does not run End and report a second time.
        NotifyDone();
        SetGachaState(GachaState::End);
        return;
    }
    m_GachaType = gachaType;
    m_IsMulti = playType == GachaDefs::PlayType::Multi;
    m_GachaResultData = std::move(*results);
    SetGachaState(GachaState::Init);
    m_IsActive = true;
}

void GachaPhaseParts::SetGachaState(GachaState state) {
    m_GachaState = state;
    m_IsStateChange = true;
}

void GachaPhaseParts::Update() {
    // A state that has ended may have asked for the next one in the same frame.
    while (m_IsActive && m_IsStateChange) {
        // Cleared before the routine starts: a state such as Init asks for the next one without
        // waiting, and clearing afterwards would wipe out that request.
        m_IsStateChange = false;
        StartRoutine(StateRoutine(m_GachaState));
    }
}

Routine GachaPhaseParts::StateRoutine(GachaState state) {
    switch (state) {
    case GachaState::Init: return Init();
    case GachaState::WaitForTap: return WaitForTap();
    case GachaState::TapMachine: return TapMachine();
    case GachaState::WaitForResult: return WaitForResult();
    case GachaState::Result: return Result();
    case GachaState::TapWait: return TapWait();
    case GachaState::ResultView: return ResultView();
    case GachaState::End: return End();
    }
    return End();
}

void GachaPhaseParts::SelectBox(int box) {
    // Takes one tap each time WaitForTap allows it: an earlier tap, or a second one on another
    // box, changes nothing.
    if (!std::exchange(m_CanTapBox, false)) return;
    m_SelectBox = box;
    m_IsSelectBox = true;
}

void GachaPhaseParts::OnSkipAreaClick() {
    if (m_CanSkip) m_IsSkip = true;
}

void GachaPhaseParts::OnSkipAllButtonClick() {
    // Once all the prizes are shown together there is nothing left to skip.
    if (!m_CanSkip || m_GachaState >= GachaState::ResultView) return;
    // The waiting state must be stopped first, or it would wake later and ask for its own next
    // state. This also stops a pending RemoveEffectLater, so the effect is removed here directly.
    StopAllRoutines();
    RemoveEffect();
    SetGachaState(GachaState::ResultView);
}

void GachaPhaseParts::SetInteractable(bool isInteractable) {
    m_SkipButton->interactable = isInteractable;
    m_SkipArea->interactable = isInteractable;
}

void GachaPhaseParts::NotifyDone() {
    if (const auto screen = GetObject().GetInParents<MenuGachaAct>()) screen->OnGachaPhaseDone();
}

Routine GachaPhaseParts::Init() {
    SetGachaState(GachaState::WaitForTap);
    co_return;
}

Routine GachaPhaseParts::WaitForTap() {
    Play(GachaPartsDefs::HashDoorOpen);
    StartRoutine(DoorSound());
    SetFlowerVariation();
    SetGachaMachineVariation();
    SetGachaBallVariation();
    co_await Seconds(DoorSeconds);
    StartRoutine(MachineMusic());
    // Taps count only once the door's 3 seconds are over. One that lands before TapMachine runs is
    // kept in m_IsSelectBox and ends its wait at once.
    m_CanTapBox = true;
    SetGachaState(GachaState::TapMachine);
}

Routine GachaPhaseParts::TapMachine() {
    co_await Until([this] { return m_IsSelectBox; });
    m_IsSelectBox = false;
    if (const auto sounds = Sounds()) sounds->SePlay("SE_sys_tap");
    SetBoxSelectAnimation();
    SetGachaState(GachaState::WaitForResult);
}

Routine GachaPhaseParts::WaitForResult() {
    m_CanSkip = true;
    SetInteractable(true);
    // A skip here is not cleared until the opening is over, so one tap passes both the 4.1 seconds
    // of delay and the 3 of opening.
    co_await WaitOrSkip(BoxOpenDelaySeconds);
    SetOpenBoxAnimation();
    StartRoutine(BoxJingle());
    co_await OpenCapsuleAtTheEnd(BoxOpenSeconds);
    SetResultAnimation();
    co_await Seconds(SettleSeconds);
    m_IsSkip = false;
    SetGachaState(GachaState::Result);
}

Routine GachaPhaseParts::OpenCapsuleAtTheEnd(float seconds) {
    float left = seconds;
    while (left > 0 && !m_IsSkip) {
        // With 3 seconds in all, the open look comes after about 1.73. The exchange sets it once,
        // not on each later frame; a skip before that leaves the loop without it.
        if (left <= CapsuleOpenSecondsLeft && !std::exchange(m_IsGachaBallOpen, true)) SetGachaBallOpenVariation();
        co_await NextFrame();
        left -= Time::Delta();
    }
}

Routine GachaPhaseParts::Result() {
    co_await WaitOrSkip(PrizeSeconds);
    // Cleared here and again after the settling time, so that one tap passes one prize and does
    // not run on into the next.
    m_IsSkip = false;
    SetNowAnimationEndClip();
    co_await Seconds(SettleSeconds);
    m_IsSkip = false;
    if (!m_IsMulti) {
        SetNowAnimationEndClip();
        co_return SetGachaState(GachaState::ResultView);
    }
    ++m_GachaCount;
    SetNowAnimationEndClip();
    // The count has already moved on: with eleven prizes it is 10 while the last one shows, then
    // 11, and the result view follows.
    if (m_GachaCount >= static_cast<int>(m_GachaResultData.size())) co_return SetGachaState(GachaState::ResultView);
    SetResultAnimation();
    StartRoutine(NextPrizeSound());
    co_await Seconds(SettleSeconds);
    SetGachaState(GachaState::Result);
    m_IsSkip = false;
}

Routine GachaPhaseParts::TapWait() {
    m_CanSkip = true;
    co_await Until([this] { return m_IsSkip; });
    m_IsSkip = false;
    const bool isMore = m_IsMulti && m_GachaCount < static_cast<int>(m_GachaResultData.size());
    SetGachaState(isMore ? GachaState::WaitForResult : GachaState::End);
}

Routine GachaPhaseParts::ResultView() {
    Play(GachaPartsDefs::ResultView);
    if (const auto sounds = Sounds()) sounds->JinglePlay("JNG_05");
    if (m_IsMulti) {
        std::vector<GachaResultItemData> prizes;
        for (const auto& prize : m_GachaResultData) {
            prizes.push_back({prize.MasterId, prize.IsNew});
        }
        co_await ShowDialog(MenuDialogId::GachaResultViewMulti,
                            DialogParameter::With(GachaMultiResultWindow::OpenParameter{prizes}));
    } else {
        // InitializeState sends an empty list straight to the end, so there is a first prize.
        const auto& prize = m_GachaResultData.front();
        co_await ShowDialog(
            MenuDialogId::GachaResultViewSingle,
            DialogParameter::With(GachaSingleResultWindow::OpenParameter{{prize.MasterId, prize.IsNew}}));
    }
    SetGachaState(GachaState::End);
    co_await NextFrame();
}

Routine GachaPhaseParts::End() {
    NotifyDone();
    // Waits for good and asks for no further state, so the screen is told once.
    co_await Until([] { return false; });
}

Routine GachaPhaseParts::WaitOrSkip(float seconds) {
    float left = seconds;
    // Looks at the flag each frame, and returns at once if a skip is already set. The flag is left
    // standing; the calling state clears it when the skip is used up.
    while (left > 0 && !m_IsSkip) {
        co_await NextFrame();
        left -= Time::Delta();
    }
}

// Gives 0 for a crystal, for a decoration missing from the table and for a place outside the list.
// A single play looks at place 0 whatever the index.
int GachaPhaseParts::GetRarityFromGachaResults(int index) const {
    const auto count = static_cast<int>(m_GachaResultData.size());
    if (m_IsMulti && index >= count) return 0;
    const int place = m_IsMulti ? index : 0;
    if (place < 0 || place >= count) return 0;
    const int id = m_GachaResultData[place].MasterId;
    if (id >= CrystalFirst && id <= CrystalLast) return 0;
    const auto* decoration = Master().GetMasterDecopartsData(id);
    return decoration ? decoration->Rarity : 0;
}

// The highest rarity of the play, not a sum: 2, 0, 5 and 3 give 5, and crystals alone give 0.
int GachaPhaseParts::GetTotalRarityFromGachaResults() const {
    if (!m_IsMulti) return GetRarityFromGachaResults(0);
    int rarest = 0;
    for (int index = 0; index < static_cast<int>(m_GachaResultData.size()); ++index) {
        rarest = std::max(rarest, GetRarityFromGachaResults(index));
    }
    return rarest;
}

// Null once m_GachaCount has passed the last prize. The pointer goes into m_GachaResultData and
// holds only until that list is replaced.
const GachaResult::GetGachaData* GachaPhaseParts::PrizeShown() const {
    const size_t place = m_IsMulti ? static_cast<size_t>(m_GachaCount) : 0;
    return place < m_GachaResultData.size() ? &m_GachaResultData[place] : nullptr;
}

Routine GachaPhaseParts::DoorSound() {
    co_await Seconds(2.4);
    if (const auto sounds = Sounds()) sounds->SePlay("SE_gacha_door");
}

Routine GachaPhaseParts::MachineMusic() {
    co_await Seconds(1.6);
    if (const auto sounds = Sounds()) sounds->BgmPlay("BGM_menu_03");
}

Routine GachaPhaseParts::BoxJingle() {
    co_await Seconds(0.4);
    if (const auto sounds = Sounds()) sounds->BgmFadeOut(1, false);
    // Counted from the fade, so the jingle starts about 1.6 seconds after this routine does, while
    // the box is still opening unless the player skips.
    co_await Seconds(1.2);
    if (const auto sounds = Sounds()) sounds->JinglePlay("JNG_04");
}

Routine GachaPhaseParts::NextPrizeSound() {
    co_await Seconds(SettleSeconds);
    if (const auto sounds = Sounds()) sounds->SePlay("SE_happy");
}

Routine GachaPhaseParts::RemoveEffectLater() {
    co_await Seconds(EffectRemovalSeconds);
    RemoveEffect();
}
