/*
 * Adds the player's place to the arrival scene that ArrivalStage runs. SetCustomParam stores the
 * place, and the base class's routine later calls Congratulate, which hands it to the guide's
 * message.
 */
#include "board/cities/arrival/ArrivalEffectMultiWindow.h"

#include "board/cities/arrival/GuideMessage.h"
#include "data/master/MasterDataManager.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/hud/TalkCharacterManager.h"

DESCRIBE(ArrivalEffectMultiWindow, ArrivalStage) {
    FIELD(m_PlayerRankText);
}

void ArrivalEffectMultiWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    if (!param) return;
    ShowArrivalAt(param->CityId);
    m_PlayerRank = std::to_string(param->RankingNo);
    // The stored text stays a bare number, since Congratulate passes it on without the suffix
    // shown here.
    m_PlayerRankText->SetText(m_PlayerRank + "着");
}

Routine ArrivalEffectMultiWindow::Congratulate() {
    const auto* message = Master().GetMasterCharacterMessageData(GuideMessage::MultiArrival);
    co_await TalkCharacterManager::Instance()->OpenMessageEx(message, m_PlayerRank, true);
}
