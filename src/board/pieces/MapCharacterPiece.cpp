/*
 * Stands a mission's character at a station and plays its meeting with the player. SetUp comes
 * first, since it fixes the ids and whether the character offers its mission. Becoming visible
 * reports the cell to the turn's meeting records. The meeting makes the offer if there is one,
 * marks the piece as met and lets it vanish; the object itself is left for MapCharacterController
 * to destroy at the turn's end.
 */
#include "board/pieces/MapCharacterPiece.h"

#include "board/pieces/PieceEffects.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "data/master/MasterDataManager.h"
#include "data/user/MyData.h"
#include "data/user/UserMissionData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/util/Format.h"
#include "missions/MissionCalls.h"
#include "missions/MissionManager.h"
#include "ui/hud/TalkCharacterManager.h"
#include "ui/hud/TelopManager.h"
#include "ui/screens/Dialogs.h"

DESCRIBE(MapCharacterPiece, Component) {
    FIELD(m_Stand);
    OPTIONAL_FIELD(m_MapCharacterDisappearEffect);
}

namespace {

constexpr float PauseSeconds = 0.5f;
constexpr int MissionAddedText = 701101;
/// The character vanishes quickly, and never waits for an effect that would not end.
constexpr PieceEffectPlay Vanishing{.speed = 2.5f, .endsIfLooping = true};

} // namespace

void MapCharacterPiece::SetUp(const GridPanel& station, const MasterData::MasterMissionData& mission) {
    CharacterType = Type::MapCharacter;
    Initialize(station);
    m_MissionId = mission.Id;
    m_StoryId = mission.StoryId;
    // An AppearCharacter of 7 puts character 7 here with no offer to make; a value below 1 means
    // that CaractorId stands here and offers the mission.
    m_IsRequestMission = mission.AppearCharacter < 1;
    m_CharacterId = m_IsRequestMission ? mission.CaractorId : mission.AppearCharacter;
    if (const auto body = FindTemplate("NPC" + std::to_string(m_CharacterId))) AttachBody(body, m_Stand);
}

void MapCharacterPiece::OnMapCharacterMove() {
    Turn().Meetings().ReportMapCharacterState(m_MissionId, Position);
}

void MapCharacterPiece::SetVisible(bool visible) {
    // Only the change from hidden to shown is reported; showing a visible piece again does
    // nothing.
    if (!std::exchange(m_IsAppear, visible) && visible) OnMapCharacterMove();
}

Routine MapCharacterPiece::PlayTouchAction() {
    co_await LookAtMyPlayer(PauseSeconds);
    if (m_IsRequestMission) co_await OfferMission();
    if (m_Animator) m_Animator->SetTrigger("Joy");
    // From here on PlayTouchActionOf refuses the piece. The mark is set even if the mission could
    // not be registered, so the character leaves either way.
    m_IsRequested = true;
    co_await DisplayMapCharacterDisappearEffect();
    // The effect is a child of the stand, so the stand must stay active until the effect is over.
    m_Stand->SetActive(false);
}

Routine MapCharacterPiece::DisplayMapCharacterDisappearEffect() {
    return PlayPieceEffect(m_MapCharacterDisappearEffect, m_Stand, Vec3(0), Vanishing);
}

Routine MapCharacterPiece::OfferMission() {
    co_await PlayTelop(TelopId::MissionOccured);
    const auto talk = TalkCharacterManager::Instance();
    co_await talk->MoveIn(m_CharacterId);
    co_await Seconds(PauseSeconds);
    co_await talk->PlayCharacterMessageContinuous(m_StoryId);
    talk->DestroyCharacter();

    // The message appears only for a mission that is registered, while the badge is refreshed in
    // both cases.
    if (co_await RegisterMission()) {
        const std::string title = Master().GetText(TextCategory::MissionTarget, m_MissionId);
        co_await ShowMessage("", Format(SystemText(MissionAddedText), title));
    }
    MissionManager::Instance()->UpdateMissionBadge();
}

RoutineOf<bool> MapCharacterPiece::RegisterMission() {
    if (MyMissions().MissionGet(m_MissionId)) co_return true;
    // The value is read once before the call, so that the server and the local record start from
    // the same one.
    const int baseValue = MissionManager::Instance()->GetBaseValue(m_MissionId);
    if (!co_await Call<NetworkRequestMissionRegist>(m_MissionId, baseValue)) co_return false;

    int listIndex = 0;
    // The listed missions are numbered anew from 0 and the new one goes behind them: three listed
    // get 0, 1 and 2, and the new one gets 3.
    for (const auto& mission : MyMissions().GetCurrentDisplayList(MissionDefs::Category::Character)) {
        mission->ListIndex = listIndex++;
    }
    // Asked again after the wait, because the mission may have been added while the call was
    // running.
    if (!MyMissions().MissionGet(m_MissionId)) MyMissions().MissionAdd(m_MissionId, baseValue, true, listIndex);
    co_return true;
}
