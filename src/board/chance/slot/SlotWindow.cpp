/*
 * Runs one spin of the slot from opening to payment. SetCustomParam loads the reel and notes
 * whether the slot's item is in force; Open connects the touches and starts Flow, which awaits the
 * reel, shows the win or loss, pays and closes. A tap has two meanings in turn: it stops the reel
 * at full speed, and from the stop on it sets the flag that cuts the result effects short.
 */
#include "board/chance/slot/SlotWindow.h"

#include "app/tutorial/TutorialManager.h"
#include "board/chance/slot/RouletteReelScroll.h"
#include "board/items/BoardItemManager.h"
#include "board/turn/BoardStage.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserProfileData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/effects/EffectManager.h"
#include "foundation/effects/EffectUtility.h"
#include "missions/MissionManager.h"
#include "ui/hud/FirstInfo.h"
#include "ui/screens/MenuDialogManager.h"
#include "ui/screens/MenuUtilityObjects.h"
#include "ui/widgets/touch/InputReceiver.h"

DESCRIBE(SlotWindow, MenuDialogBaseEx) {
    FIELD(m_SlotType);
    FIELD(m_EffectAnimator);
    FIELD(m_ReelScroll);
    FIELD(m_StopButton_Before);
    FIELD(m_StopButton_After);
    FIELD(m_Receiver);
    FIELD(m_CoinEffectRoot);
    FIELD(m_ShowerEffect);
    FIELD(m_PickupEffect);
    FIELD(m_ItemDescriptionParam);
}

namespace {

// Spins when the master data has no reel under the id that was asked for.
constexpr int FallbackReel = 1;
constexpr float ShowerSeconds = 1;
constexpr float PickupSeconds = 3.5f;
constexpr float LossSeconds = 3;

} // namespace

// With the item, -300 becomes 0 on the red slot and -600 on the blue one, where losses double as
// well as wins. The value is held to half the range of an int before it is doubled, so the product
// cannot overflow.
int SlotWindow::Payout(SlotType type, bool haveItem, int slotValue) {
    if (!haveItem) return slotValue;
    if (type == SlotType::Red) return std::max(slotValue, 0);
    constexpr int Limit = std::numeric_limits<int>::max() / 2;
    return std::clamp(slotValue, -Limit, Limit) * 2;
}

void SlotWindow::SetCustomParam(const DialogValue& arg) {
    const SlotWindowParam given = arg.As<SlotWindowParam>() ? *arg.As<SlotWindowParam>() : SlotWindowParam();
    // The given reel is used only when the key is an index into it, since the key is where the
    // reel must stop. Otherwise a master reel spins without a target, and RollFlow draws one at
    // random. A missing parameter takes this way too, as its default key is -1.
    if (given.HitKey >= 0 && std::cmp_less(given.HitKey, given.ReelInfo.ReelElemList.size())) {
        m_ReelScroll->LoadData(given.ReelInfo, given.HitKey);
    } else if (const auto* reel = MasterReel(MasterReel(given.SlotId) ? given.SlotId : FallbackReel)) {
        m_ReelScroll->LoadData(*reel, InfiniteScroll::NoTarget);
    }

    const BoardItemManager& items = *BoardItemManager::Instance();
    // Read once and kept, so that the balloon and the payout go by the same answer.
    m_HaveItem = m_SlotType == SlotType::Blue ? items.IsNowBluePanelItem() : items.IsNowRedPanelItem();
}

// Blue and red reels come from separate tables, so the same id can name a different reel in each.
// The result may be null, and SetCustomParam tests for that.
const MasterData::MasterRouletteData* SlotWindow::MasterReel(int slotId) const {
    return m_SlotType == SlotType::Blue ? Master().GetBlueRouletteData(slotId) : Master().GetRedRouletteData(slotId);
}

void SlotWindow::Open(const DialogValue& arg) {
    MenuDialogBaseEx::Open(arg);
    // The reel's callbacks are set before Flow starts: the reel asks the one for the time limit in
    // every frame at full speed.
    m_ReelScroll->BeginReelStopAction({this, [this] { BeginReelStop(); }});
    // A talk over the slot covers its reel: the reel does not run out its time while the player reads it.
    m_ReelScroll->HoldTheTimeLimitWhile({this, [this] { return !IsInFront(); }});
    m_Receiver->BeginTouchAction = {this, [this] { TouchDown(); }};
    m_Receiver->EndTouchAction = {this, [this] { TouchUp(); }};
    m_Receiver->SetTutorialMaskTapOnce(true);
    StartRoutine(Flow());
    TutorialManager::Instance()->CheckAndPlayTutorial(TutorialDefs::TimingType::OnBlueRouletteWindow, false);
}

void SlotWindow::OnOpenAnimEnd() {
    if (m_SlotType == SlotType::Red) PlayFirstInfo(MenuDefs::FirstInfoType::RedPanel);
}

bool SlotWindow::IsInFront() const {
    return MenuDialogManager::Instance()->GetForegroundDialog() == this;
}

void SlotWindow::TouchUp() {
    // The back button comes here as well, even after the stop, when touches already go to
    // SkipResult. The test makes such a press do nothing, and keeps a second tap from repeating
    // the sound.
    if (!m_ReelScroll->CanPushStopButton()) return;
    m_ReelScroll->ReelStop();
    PlaySE("SE_roulette_start");
}

// The stop button looks ready only while a tap stops the reel: neither while the reel spins up nor once it stops. The
// reel's routine lets it be stopped before this frame is drawn, so the button looks ready from the very frame after
// whose touches a tap is taken.
void SlotWindow::LateUpdate() {
    const bool isReady = m_ReelScroll->CanPushStopButton();
    m_StopButton_Before->SetActive(isReady);
    m_StopButton_After->SetActive(!isReady);
}

void SlotWindow::BeginReelStop() {
    TutorialManager::Instance()->CheckTapAndStopTutorial(TutorialDefs::TapTiming::TapBlueRouletteStop);
}

void SlotWindow::HaveItemDescription::SettingMessage(const std::string& text) const {
    Message->SetText(text);
}

Routine SlotWindow::Flow() {
    if (m_HaveItem) {
        using namespace MasterTextHomeDefine;
        // The text is set before the balloon comes in, and the reel waits until that animation is
        // over.
        m_ItemDescriptionParam.SettingMessage(HomeText(m_SlotType == SlotType::Blue ? SLOT_ITEM_BLUE : SLOT_ITEM_RED));
        co_await MenuUtility::PlayAnimation(m_DialogAnimator, "fukidasi_in");
    }
    PlaySE("SE_roulette_start");
    // From the stop on, a tap skips the result instead of pressing stop.
    co_await m_ReelScroll->RollFlow({this, [this] { m_Receiver->EndTouchAction = {this, [this] { SkipResult(); }}; }});

    const int slotValue = m_ReelScroll->ResultValue();
    // A tap while the reel is still slowing down sets the flag already: the reel runs on to its
    // target, but no result effect is started.
    if (!m_IsSkipResult) co_await ResultFlow(slotValue);
    // Paid after the effects and outside the test for a skip, so skipping changes only what is
    // shown.
    Pay(Payout(m_SlotType, m_HaveItem, slotValue));
    co_await NextFrame();
    CloseSelf();
}

Routine SlotWindow::ResultFlow(int slotValue) {
    // Goes by the reel's value and not by the payout: with the red item in force, -300 still plays
    // the loss though it costs nothing. Zero plays the win.
    if (slotValue < 0) {
        PlaySE("SE_roulette_lose");
        m_EffectAnimator->Play(MenuDefs::HashSlotLose);
        co_await WaitUnlessSkipped(LossSeconds);
        co_return;
    }

    PlaySE("SE_roulette_win");
    m_EffectAnimator->Play(MenuDefs::HashSlotWin);
    // The shower runs beside the pickup and is not awaited; at 1 second against 3.5 it is over
    // first, and a skip ends both.
    StartRoutine(PlayAddCoinEffect());
    co_await PlayPickCoinEffect();
}

Routine SlotWindow::PlayAddCoinEffect() {
    const Ref<Object> shower = EffectManager::Instance()->Create(m_ShowerEffect, m_CoinEffectRoot, true);
    co_await PlayCoinEffect(shower, ShowerSeconds);
}

// The coins gather where the header counts them.
Routine SlotWindow::PlayPickCoinEffect() {
    const Ref<Object> pickup = EffectManager::Instance()->Create(m_PickupEffect, GetObject(), true);
    // Turns the coin icon's screen position into this window's own space, or takes the window's
    // origin when there is no such point.
    pickup->SetLocalPosition(Vec3(ScreenToLocal(GetObject(), Hud().CoinIconPos2D()).value_or(Vec2(0)), 0));
    co_await PlayCoinEffect(pickup, PickupSeconds);
}

Routine SlotWindow::PlayCoinEffect(Ref<Object> effect, float seconds) {
    co_await WaitUnlessSkipped(seconds);
    // Reached after the full time and after a skip alike, so the effect is stopped either way.
    EffectUtility::StopEffect(effect, true);
}

Routine SlotWindow::WaitUnlessSkipped(float seconds) {
    // The flag is tested in each frame, so a tap ends the wait by the next one.
    for (float left = seconds; left > 0 && !m_IsSkipResult; left -= Time::Delta()) {
        co_await NextFrame();
    }
}

void SlotWindow::Pay(int coins) {
    // The amount is signed: a loss of 200 comes in as -200, which lowers the coins and adds 200 to
    // the count of coins used. The header is refreshed last, after the coins have changed.
    MyProfile().AddCoin(coins);
    MissionManager::Instance()->AddCount_Get(MissionDefs::ItemType::Coin, 0, coins);
    MissionManager::Instance()->AddCount_Use(MissionDefs::ItemType::Coin, 0, -coins);
    Hud().UpdateDataDisplay();
}
