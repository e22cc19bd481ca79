/*
 * Fills a dialog with the new level and a congratulation, then waits for its close. SetCustomParam
 * stores the numbers that SetupDisplay reads during Open, so it has to run first, or the window
 * shows level 0. Flow starts once the base's opening animation has ended, and OnCloseButton only
 * sets the flag that Flow waits for.
 */
#include "ui/hud/RankUpWindow.h"

#include "data/master/MasterDataManager.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "ui/screens/MenuUtilityObjects.h"

namespace {

constexpr int CongratulationTextId = 1000035;
constexpr int MoreMovesTextId = 1000036;

} // namespace

DESCRIBE(RankUpWindow, MenuDialogBaseEx) {
    FIELD(m_UserRank);
    FIELD(m_DetailDisplay);
    FIELD(m_CloseButton);
    HANDLER(OnCloseButton);
}

void RankUpWindow::SetCustomParam(const DialogValue& arg) {
    // An argument of another type leaves m_Increase as it was.
    if (const auto* increase = arg.As<OpenParameter>()) m_Increase = *increase;
}

void RankUpWindow::Open(const DialogValue& arg) {
    MenuDialogBaseEx::Open(arg);
    SetupDisplay();
}

void RankUpWindow::OnOpenAnimEnd() {
    MenuDialogBaseEx::OnOpenAnimEnd();
    StartRoutine(Flow());
}

void RankUpWindow::SetupDisplay() {
    const auto pattern = [](int id) { return Master().GetText(TextCategory::Home, id, false); };
    std::string message = Format(pattern(CongratulationTextId), MyProfile().m_UserName);
    // The second line is added only when the move limit rose; otherwise the message has no line
    // break.
    if (m_Increase.IsMaxMoveIncreased) message += "\n" + Format(pattern(MoreMovesTextId), m_Increase.IncreasedMaxMove);
    m_UserRank->SetText(std::to_string(m_Increase.IncreasedLevel));
    m_DetailDisplay->SetPlainText(message);
}

Routine RankUpWindow::Flow() {
    co_await MenuUtility::PlayAnimation(m_DialogAnimator, "EF_runkUP_IN");
    co_await Until([this] { return m_IsWaitClose; });
    CloseSelf();
}
