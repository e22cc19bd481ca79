/*
 * Shows a signed number in a balloon at a board piece and plays the effect that fits its sign; the
 * routine started by Open reads the value that SetCustomParam stored.
 */
#include "social/FriendCrossDialog.h"

#include "board/turn/BoardStage.h"
#include "board/turn/hud/GameMenuController.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(FriendCrossDialog, PieceBalloonDialog) {}

void FriendCrossDialog::SetCustomParam(const DialogValue& arg) {
    const auto* request = arg.As<OpenParameter>();
    if (!request) return;
    m_ItemValue = request->ItemValue;
    Aim(request->TargetPos2DCallback, m_ItemValue);
}

void FriendCrossDialog::Open(const DialogValue& arg) {
    PieceBalloonDialog::Open(arg);
    StartRoutine(Flow());
}

Routine FriendCrossDialog::Flow() {
    Hud().UpdateDataDisplay();
    co_await NextFrame();

    // Zero counts as a gain: 0 shows "+0" with the upward effect, while -3 already brings its
    // minus sign from to_string.
    const bool isGain = m_ItemValue >= 0;
    m_ValueText->SetText((isGain ? "+" : "") + std::to_string(m_ItemValue));
    co_await Play(isGain ? "EF_mas_Impact_UP" : "EF_mas_Impact_down",
                  isGain ? "EF_charaheadUP_info" : "EF_charaheadUP_info_down");
}
