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
#include "ui/screens/MenuUtilityObjects.h"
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
    if (!IsCanDisplayMultiNotice()) return;
    if (isActive && MyBoard().IsNowPlayableMultiDistination()) StartTimer();
    GetObject().SetActive(isActive);
}

void MultiEventNotice::StartTimer() {
    m_LimitTime = MyBoard().CloseTime();
    StartRoutine(m_LimitTime > GameNow() ? OpenDirect() : Close());
}

Routine MultiEventNotice::Appear() {
    m_Animator->SetEnabled(true);
    GetObject().SetActive(true);
    co_await NextFrame();
}

Routine MultiEventNotice::Settle() {
    m_Animator->Play("Idle");
    if (m_RewardUp) m_RewardUp->SetActive(MyBoard().IsNowRewardUpMultiDistination());
    m_LimitTime = MyBoard().CloseTime();
    if (m_LimitTime > GameNow()) co_await OnUpdateTimer();
}

Routine MultiEventNotice::Open() {
    if (!m_Animator) co_return;
    co_await Appear();
    co_await MenuUtility::PlayAnimation(m_Animator, "Prepare_Close");
    co_await MenuUtility::PlayAnimation(m_Animator, "Open");
    co_await Settle();
}

Routine MultiEventNotice::OpenDirect() {
    if (!m_Animator) co_return;
    co_await Appear();
    co_await Settle();
}

Routine MultiEventNotice::Close() {
    if (!m_Animator) co_return;
    GetObject().SetActive(true);
    co_await NextFrame();
    co_await MenuUtility::PlayAnimation(m_Animator, "Close");
    if (m_RewardUp) m_RewardUp->SetActive(false);
    co_await MenuUtility::PlayAnimation(m_Animator, "Prepare_Open");
    m_Animator->SetEnabled(false);
}

bool MultiEventNotice::WriteTimeLeft() {
    if (!m_CityNameText || !MasterDataManager::Instance()) return false;
    const DateTime now = GameNow();
    if (m_LimitTime <= now) {
        m_CityNameText->SetText(HomeText(MasterTextHomeDefine::MULTI_MISSION_TIME_END));
        return false;
    }
    // Whole days are not shown: the close time is within the day.
    const TimeSpan left = m_LimitTime - now;
    m_CityNameText->SetText(
        Format(HomeText(MasterTextHomeDefine::MULTI_MISSION_TIME), left.Hours(), Format("{0:D2}", left.Minutes())));
    return true;
}

Routine MultiEventNotice::OnUpdateTimer() {
    while (WriteTimeLeft()) {
        co_await Seconds(UpdateSeconds);
        if (!GetObject().IsActive()) co_return;
    }
}

void MultiEventNotice::OnMultiNoticeButton() {
    if (const auto& board = GameSceneController::Instance()) {
        if (board->isTouch()) return;
        board->SetNowTouch();
    }
    StartRoutine(OpenMultiDestNoticeWindow());
}

Routine MultiEventNotice::OpenMultiDestNoticeWindow() {
    m_DetailButton->interactable = false;
    // It ends when the schedule has closed, or at once when it could not be fetched; either way the button is
    // usable again.
    co_await ShowMultiDestSchedule();
    m_DetailButton->interactable = true;
}
