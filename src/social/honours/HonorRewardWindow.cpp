#include "social/honours/HonorRewardWindow.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(HonorRewardWindow, MenuDialogBase) {
    FIELD(m_RewardText);
}

// The rewards have no table yet, so the amount is a placeholder.
void HonorRewardWindow::SetCustomParam(const DialogValue& arg) {
    if (const auto* request = arg.As<OpenParameter>())
        m_RewardText->SetText(std::to_string(request->HonorData.MasterData.RewardId) + " × １２３４５６");
}
