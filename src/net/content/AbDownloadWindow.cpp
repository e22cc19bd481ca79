/*
 * Shows a running download as a percentage, a gauge and a moving figure, then closes itself. Open
 * starts Flow, which polls the callbacks handed over through SetCustomParam once a frame, so they
 * must stay callable until the current amount reaches the total.
 */
#include "net/content/AbDownloadWindow.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextTitleDefine.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"

DESCRIBE(AbDownloadWindow, MenuDialogBaseEx) {
    FIELD(m_ProgressText);
    FIELD(m_ProgressBar);
    FIELD(m_ProgressGauge);
    FIELD(m_PurrelFace);
    FIELD(m_VelmontFace);
    FIELD(m_VelmontRect);
}

void AbDownloadWindow::Open(const DialogValue& arg) {
    MenuDialogBaseEx::Open(arg);
    StartRoutine(Flow());
}

void AbDownloadWindow::SetCustomParam(const DialogValue& arg) {
    if (const auto* amounts = arg.As<OpenParameter>()) m_Amounts = *amounts;
}

Routine AbDownloadWindow::Flow() {
    // The total is read once, so it must be final by the time Flow starts. With a total of 0 the
    // loop is skipped, which also keeps ShowProgress from dividing by 0.
    const int total = m_Amounts.ABMaxAmountCallback();
    while (m_Amounts.ABCurrentAmountCallback() < total) {
        ShowProgress(m_Amounts.ABCurrentAmountCallback(), total);
        co_await NextFrame();
    }
    ShowProgress(1, 1);
    SetFinishAnimation();
    co_await Seconds(FinishSeconds);
    CloseSelf();
}

void AbDownloadWindow::ShowProgress(int current, int total) {
    constexpr int Whole = 100;
    // Multiplying first keeps what whole-number division would lose: 3 of 8 gives 300 / 8 = 37,
    // whereas 3 / 8 * 100 would give 0.
    const int percent = current * Whole / total;
    const int stepWidth = static_cast<int>(m_ProgressBar->Width()) / Whole;
    const auto reached = static_cast<float>(stepWidth * percent);
    m_ProgressGauge->SetWidth(reached);
    m_VelmontRect->SetPosition({reached, m_VelmontRect->Position().y});
    const std::string format = Master().GetText(TextCategory::Title, MasterTextTitleDefine::LOADER_PROGRESS);
    m_ProgressText->SetText(Format(format, percent));
}

void AbDownloadWindow::SetFinishAnimation() {
    m_PurrelFace->Play("Full");
    m_VelmontFace->Play("Full");
}
