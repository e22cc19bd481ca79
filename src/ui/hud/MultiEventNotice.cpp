/*
 * Runs the header notice from its entrance to its countdown. StartTimer reads the board's close
 * time and either opens the notice without a slide or closes it; Open and OpenDirect differ only
 * in that slide and both end in Settle, which sets the badge and starts the countdown. m_LimitTime
 * is shared by these routines and WriteTimeLeft, which also runs when the game pauses or resumes.
 */
#include "ui/hud/MultiEventNotice.h"

#include "board/cities/schedule/MultiDestNoticeWindow.h"
#include "board/scene/GameSceneController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserBoardData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Waits.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "foundation/InGameDateTime.h"
#include "ui/hud/HeaderNoticeMotion.h"
#include "ui/widgets/MultiButton.h"

DESCRIBE(MultiEventNotice, Component) {
    FIELD(m_Animator);
    FIELD(m_CityNameText);
    FIELD(m_DetailButton);
    FIELD(m_RewardUp);
    HANDLER(OnMultiNoticeButton);
    HANDLER(open);
    HANDLER(openDirect);
    HANDLER(close);
}

Ref<Object> MultiEventNotice::Root() const {
    return m_Animator ? Ref<Object>(&m_Animator->GetObject()) : Ref<Object>();
}

bool MultiEventNotice::IsCanDisplayMultiNotice() const {
    const auto& board = GameSceneController::Instance();
    return MyBoard().IsAreaOpened(AreaDefs::Region::Non) && board && board->IsMultiNoticeNeeded();
}

void MultiEventNotice::Initialize() {
    if (!m_Animator || !IsCanDisplayMultiNotice()) return;
    GetObject().SetActive(true);
    m_Animator->Play("Prepare_Open");
}

void MultiEventNotice::SetActive(bool isActive) {
    // Where the notice cannot be displayed, a call to hide it changes nothing either.
    if (!IsCanDisplayMultiNotice()) return;
    if (isActive && MyBoard().IsNowPlayableMultiDistination()) StartTimer();
    GetObject().SetActive(isActive);
}

void MultiEventNotice::StartTimer() {
    m_LimitTime = MyBoard().CloseTime();
    // A close time equal to the present counts as past, here as in WriteTimeLeft.
    StartRoutine(m_LimitTime > GameNow() ? OpenDirect() : Close());
}

Routine MultiEventNotice::Settle() {
    m_Animator->Play("Idle");
    if (m_RewardUp) m_RewardUp->SetActive(MyBoard().IsNowRewardUpMultiDistination());
    // Read again, because Open and OpenDirect can be started without StartTimer, which also sets
    // it.
    m_LimitTime = MyBoard().CloseTime();
    if (m_LimitTime > GameNow()) co_await OnUpdateTimer();
}

Routine MultiEventNotice::Open() {
    if (!m_Animator) co_return;
    co_await HeaderNoticeMotion::Appear(m_Animator);
    co_await HeaderNoticeMotion::SlideIn(m_Animator);
    co_await Settle();
}

Routine MultiEventNotice::OpenDirect() {
    if (!m_Animator) co_return;
    co_await HeaderNoticeMotion::Appear(m_Animator);
    co_await Settle();
}

Routine MultiEventNotice::Close() {
    const auto hideBadge = [this] {
        if (m_RewardUp) m_RewardUp->SetActive(false);
    };
    // The badge goes once the notice has slid out, so it does not vanish while the notice is still
    // in view.
    co_await HeaderNoticeMotion::SlideOut(m_Animator, {this, hideBadge});
}

bool MultiEventNotice::WriteTimeLeft() {
    // False also ends the countdown, so with no text to write to or no master data the loop does
    // not keep waiting.
    if (!m_CityNameText || !MasterDataManager::Instance()) return false;
    const DateTime now = GameNow();
    if (m_LimitTime <= now) {
        m_CityNameText->SetText(HomeText(MasterTextHomeDefine::MULTI_MISSION_TIME_END));
        return false;
    }
    // Whole days are not shown: the close time is within the day.
    const TimeSpan left = m_LimitTime - now;
    // With 2 hours, 5 minutes and 40 seconds left, the text gets 2 and 05; the seconds are
    // dropped.
    m_CityNameText->SetText(
        Format(HomeText(MasterTextHomeDefine::MULTI_MISSION_TIME), left.Hours(), Format("{0:D2}", left.Minutes())));
    return true;
}

Routine MultiEventNotice::OnUpdateTimer() {
    // The text is written before each wait, so it is right as soon as the notice settles. The pass
    // that finds the time up writes the closing text and ends the loop.
    while (WriteTimeLeft()) {
        co_await Seconds(UpdateSeconds);
        // A hidden notice stops counting; the countdown begins again only through Settle.
        if (!GetObject().IsActive()) co_return;
    }
}

void MultiEventNotice::OnMultiNoticeButton() {
    if (GameSceneController::AcceptTouch()) StartRoutine(OpenMultiDestNoticeWindow());
}

Routine MultiEventNotice::OpenMultiDestNoticeWindow() {
    // Blocked for as long as the schedule is fetched and shown, so that a second tap on the button
    // does not open another.
    m_DetailButton->interactable = false;
    // It ends when the schedule has closed, or at once when it could not be fetched; either way the button is
    // usable again.
    co_await ShowMultiDestSchedule();
    m_DetailButton->interactable = true;
}
