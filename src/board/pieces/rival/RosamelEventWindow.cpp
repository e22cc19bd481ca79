/*
 * Plays the roulette as a dialog whose result is fixed before it spins. SetCustomParam fills the
 * reel and settles the hit, Open starts Flow, and Flow spins until a touch, slows down to the hit,
 * announces it and closes with the penalty's board item id. The touch therefore decides when the
 * reel stops, not where. m_Index is the entry on show and m_HitKey the one to land on, both
 * indexes into m_EventDataList. The reel must be filled by the time Flow has waited its first
 * frame, because an empty one closes the window with no penalty.
 */
#include "board/pieces/rival/RosamelEventWindow.h"

#include "board/turn/BoardStage.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/user/UserProfileData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "foundation/RandomValue.h"
#include "ui/hud/TalkCharacterManager.h"

DESCRIBE(RosamelEventWindow, MenuDialogBase) {
    FIELD(m_DialogAnimator);
    FIELD(m_EventNameText);
    FIELD(m_IconSelecter);
    FIELD(m_StopButton);
    FIELD(m_TouchPleaseText);
    HANDLER(TouchUp);
}

namespace {

constexpr int StopItMessage = 400101;
constexpr int StoppedMessage = 400201;
constexpr float WarmUpSeconds = 1;
constexpr float EntrySeconds = 0.1f;
constexpr float SlowingSeconds = 0.05f;
constexpr float PauseSeconds = 0.5f;
constexpr float DecideSeconds = 0.6f;

TalkCharacterManager& Talk() {
    return *TalkCharacterManager::Instance();
}

} // namespace

void RosamelEventWindow::Open(const DialogValue& arg) {
    MenuDialogBase::Open(arg);
    Hud().OpenBackground(true);
    StartRoutine(Flow());
}

DialogValue RosamelEventWindow::Close() {
    Hud().CloseBackground();
    return MenuDialogBase::Close();
}

void RosamelEventWindow::SetCustomParam(const DialogValue& arg) {
    const OpenParameter given = arg.As<OpenParameter>() ? *arg.As<OpenParameter>() : OpenParameter();
    for (const auto& card : given.CardList) {
        // Only the reel row is kept; the amounts stay with the caller.
        m_EventDataList.push_back(card.effect_type);
    }
    // Tested before the reel of the player's level is filled in, so a key that came without cards
    // is not applied to that other list. Key 2 with no cards gives false, and the hit is drawn at
    // random.
    const bool hasHit = given.HitKey >= 0 && std::cmp_less(given.HitKey, m_EventDataList.size());
    if (m_EventDataList.empty())
        m_EventDataList = Master().GetRosamelRouletteDataIndexListFromUserRank(MyProfile().m_UserLevel, 0);
    m_HitKey = hasHit ? given.HitKey : App::RandomValue::Range(0, static_cast<int>(m_EventDataList.size()));
    // Shows the entry that m_Index starts on, 0.
    if (!m_EventDataList.empty()) SetEventData(m_EventDataList.front());
}

void RosamelEventWindow::TouchUp() {
    // Only the first touch counts, whether it comes through the handler or through the message's
    // callback.
    if (std::exchange(m_IsStop, true)) return;
    m_TouchPleaseText->SetActive(false);
    m_StopButton->interactable = false;
    m_DialogAnimator->Play("Idle");
}

Routine RosamelEventWindow::Flow() {
    co_await NextFrame();
    // This must stay ahead of the spinning, which takes remainders by the reel's size and would
    // divide by zero on an empty reel.
    if (m_EventDataList.empty()) co_return CloseWith(CloseParameter());
    m_DialogAnimator->Play("Loop");
    // Started and not awaited, so the reel turns while the message is open.
    StartRoutine(Talk().OpenMessageEx(Master().GetMasterCharacterMessageData(StopItMessage), true,
                                      {this, [this] { TouchUp(); }}));
    co_await Seconds(WarmUpSeconds);

    // It runs on to the entry after the hit, so that the slowing lap is always a whole one.
    const int afterHit = (m_HitKey + 1) % static_cast<int>(m_EventDataList.size());
    // On a reel of 8 with the hit at 7, this runs at full speed until the touch and then on to
    // entry 0. A touch during the warm-up is already noted in m_IsStop.
    co_await SpinUntil([this, afterHit] { return m_IsStop && m_Index == afterHit; }, 0);
    PlayStopButtonEffect();
    // The reel rests on the entry after the hit while this message changes.
    co_await Talk().ChangeMessage(Master().GetMasterCharacterMessageData(StoppedMessage), false, {});
    // From entry 0 to a hit at 7 takes seven steps of 0.1, 0.15 and so on up to 0.4 seconds, 1.75
    // in all. A reel with one entry is already there and does not move.
    co_await SpinUntil([this] { return m_Index == m_HitKey; }, SlowingSeconds);
    co_await Seconds(PauseSeconds);
    co_await Announce();
}

Routine RosamelEventWindow::SpinUntil(std::function<bool()> isThere, float slowingPerEntry) {
    // The condition is checked before each wait, so a reel that is already in place neither waits
    // nor turns.
    for (float interval = EntrySeconds; !isThere(); interval += slowingPerEntry) {
        co_await Seconds(interval);
        m_Index = (m_Index + 1) % static_cast<int>(m_EventDataList.size());
        SetEventData(m_EventDataList[m_Index]);
    }
}

Routine RosamelEventWindow::Announce() {
    PlaySE("SE_Rosamel_decide");
    m_DialogAnimator->Play("Decide");
    co_await Seconds(DecideSeconds);
    const auto* penalty = PenaltyOf(m_EventDataList[m_Index]);
    if (penalty)
        co_await Talk().ChangeMessage("", Master().GetText(TextCategory::RosamelMessage, penalty->DescriptionId), true,
                                      {});
    co_await Talk().CloseMessage();
    PlayScreenEffect("EF_Rosame_decision");
    // An entry without a known penalty closes with id 0.
    CloseWith(CloseParameter{GetReelIdToBoardId(m_EventDataList[m_Index])});
}

void RosamelEventWindow::PlayStopButtonEffect() {
    PlayScreenEffect("EF_button_push", Vec3(ScreenRect(m_StopButton->GetObject()).Center(), 0));
}

int RosamelEventWindow::GetReelIdToBoardId(int reelId) const {
    const auto* penalty = PenaltyOf(reelId);
    return penalty ? penalty->Id : 0;
}

// Goes from the reel row to its board item, and gives null when either is not in the master data.
const MasterData::MasterBoardItemData* RosamelEventWindow::PenaltyOf(int reelId) const {
    const auto* row = Master().GetRosamelRouletteData(reelId);
    return row ? Master().GetMasterBoarditemData(row->BoardItemId) : nullptr;
}

void RosamelEventWindow::SetEventData(int reelId) {
    const auto* row = Master().GetRosamelRouletteData(reelId);
    const auto* penalty = PenaltyOf(reelId);
    // The row can be read here without its own check, because PenaltyOf finds a penalty only
    // through an existing row.
    m_IconSelecter->SetSprite(penalty ? row->TextureName : "RosEvent_00");
    if (penalty) {
        m_EventNameText->SetText(Master().GetText(TextCategory::BoarditemName, penalty->NameId));
    } else {
        // The substitute text shows which lookup came up empty: the board item's id when the row
        // exists, the reel id when it does not.
        m_EventNameText->SetPlainText(row ? Format("ボードだめ<{0}>", row->BoardItemId)
                                          : Format("リースダメ<{0}>", reelId));
    }
}
