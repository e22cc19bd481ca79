/*
 * Counts a shown number towards a requested one, frame by frame, and does the same for a maximum.
 * ChangeValue notes the request and, if a count is running, leaves it to that routine, which looks
 * for a newer target when it arrives. ChangeValueForce sets the shown and the target numbers
 * alike, which also ends a running count. The button handlers call the action given to Setup or
 * start the apple sale.
 */
#include "ui/hud/header/UserResourceDisplay.h"

#include "board/scene/GameSceneController.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "ui/hud/header/AppleSale.h"
#include "ui/screens/MenuUtilityObjects.h"

#include <fmt/format.h>

namespace {

/// 30 % of the remaining distance in each of 30 frames.
constexpr double ShareOfRestPerSecond = 0.3 * 30;

int StepTowards(int now, int target) {
    const double share = std::min(1.0, Time::Delta() * ShareOfRestPerSecond);
    // At 60 frames a second the share is 0.15: from 0 towards 110 the step of 16.5 is cut to 16.
    // With 6 left, 0.9 is cut to 0 and the target is taken at once.
    const auto step = static_cast<int>(share * (static_cast<double>(target) - now));
    return step == 0 ? target : now + step;
}

} // namespace

DESCRIBE(UserResourceDisplay, Component) {
    FIELD(m_IconImage);
    FIELD(m_MainValueText);
    OPTIONAL_FIELD(m_MaxValueText);
    FIELD(m_EffectStateMachine);
    FIELD(m_ChangeValueText);
    OPTIONAL_FIELD(m_ShopButton);
    HANDLER(OnGemButton);
    HANDLER(OnCoinButton);
    HANDLER(OnAppleButton);
}

void UserResourceDisplay::Setup(int value, int maxValue, ShopAction callShopAction, bool buttonVisible) {
    m_CallShopAction = std::move(callShopAction);
    ChangeValueForce(value, maxValue);
    if (m_ShopButton) m_ShopButton->GetObject().SetActive(buttonVisible);
}

void UserResourceDisplay::ChangeValueForce(int value, int maxValue) {
    m_LatestValue = value;
    m_TargetValue = value;
    m_CountingTo = value;
    m_TargetMaxValue = maxValue;
    ShowValue(value);
    ShowMaxValue(maxValue);
    // A running count hides its own pop-up when the animation ends.
    if (!m_IsCounting) m_EffectStateMachine->GetObject().SetActive(false);
}

Routine UserResourceDisplay::ChangeValue(int value, int maxValue) {
    // Compares the request, not the capped number, so a new value above the ceiling still pops up.
    if (value == m_LatestValue && m_NowValue == m_TargetValue) co_return;
    m_LatestValue = value;
    m_TargetValue = std::min(value, maxValue);
    if (m_IsCounting) co_return;

    const auto counting = Hold(m_IsCounting);
    do {
        // Fixed for this round; a different target that arrives meanwhile gets a pop-up and a
        // count of its own.
        m_CountingTo = m_TargetValue;
        co_await PopUp(m_LatestValue - m_NowValue);
        while (m_NowValue != m_CountingTo) {
            ShowValue(StepTowards(m_NowValue, m_CountingTo));
            co_await NextFrame();
        }
    } while (m_NowValue != m_TargetValue);
}

Routine UserResourceDisplay::ChangeMaxValue(int maxValue) {
    m_TargetMaxValue = maxValue;
    if (m_IsCountingMax) co_return;

    const auto counting = Hold(m_IsCountingMax);
    while (m_NowMaxValue != m_TargetMaxValue) {
        // The target is read each frame, so a new maximum redirects the count under way.
        ShowMaxValue(StepTowards(m_NowMaxValue, m_TargetMaxValue));
        co_await NextFrame();
    }
}

Routine UserResourceDisplay::PopUp(int difference) {
    if (difference == 0 || !GetObject().IsActive()) co_return;
    const auto hide = Finally([popUp = m_EffectStateMachine] { popUp->GetObject().SetActive(false); });
    m_ChangeValueText->SetText(fmt::format("{:+}", difference));
    m_EffectStateMachine->GetObject().SetActive(true);
    co_await MenuUtility::PlayAnimation(m_EffectStateMachine, difference < 0 ? "DownGoletext" : "upGoletext");
}

void UserResourceDisplay::ShowValue(int value) {
    m_NowValue = value;
    m_MainValueText->SetText(std::to_string(value));
}

void UserResourceDisplay::ShowMaxValue(int maxValue) {
    m_NowMaxValue = maxValue;
    if (m_MaxValueText) m_MaxValueText->SetText("/" + std::to_string(maxValue));
}

void UserResourceDisplay::OnGemButton() {
    if (GameSceneController::AcceptTouch()) m_CallShopAction(ShopTopWindow::ShopSelect::Diamond);
}

void UserResourceDisplay::OnCoinButton() {
    if (GameSceneController::AcceptTouch()) m_CallShopAction(ShopTopWindow::ShopSelect::Coin);
}

void UserResourceDisplay::OnAppleButton() {
    // The handle keeps a second sale question from opening over the first.
    if (GameSceneController::AcceptTouch() && !m_AppleSale.IsRunning())
        m_AppleSale = StartRoutine(OpenAppleSellCheck());
}
