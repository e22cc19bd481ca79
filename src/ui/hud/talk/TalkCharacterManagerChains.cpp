/*
 * Plays talks that consist of several linked lines. Each flow resets the speaker, opens the dummy
 * dialog, passes its lines one by one to SpeakLine, and removes the character at the end. The next
 * line is looked up by NextMasterId, and the chain ends where that lookup finds nothing. The
 * public entry points run a flow through PlayToEnd, which starts it as a routine of its own and
 * polls its handle until it has stopped.
 */
#include "app/tutorial/TutorialManager.h"
#include "data/master/MasterDataManager.h"
#include "ui/hud/TalkCharacterManager.h"
#include "ui/hud/talk/SpeechBubbleCtrlEx.h"
#include "ui/hud/talk/TalkCharacter.h"

namespace {

const TalkCharacterManager::Line* LineOf(int id) {
    return Master().GetMasterCharacterMessageData(id);
}

} // namespace

Routine TalkCharacterManager::PlayCharacterMessageContinuous(int masterId) {
    return PlayToEnd(PlayCharacterMessageFlow(masterId, false));
}

Routine TalkCharacterManager::PlayMissionTalk(int missionId) {
    return PlayToEnd(PlayMissionMessageFlow(missionId));
}

Routine TalkCharacterManager::PlayToEnd(Routine chain) {
    const RoutineHandle playing = StartRoutine(std::move(chain));
    co_await Until([playing] { return !playing.IsRunning(); });
}

Routine TalkCharacterManager::PlayCharacterMessageFlow(int masterId, bool isSingle) {
    const auto playing = Hold(m_IsPlaying);
    m_TalkCharacter->Initialize();
    const Line* const first = LineOf(masterId);
    // An unknown id leaves before the dummy dialog is opened, so there is nothing to take down.
    if (!first) co_return;
    OpenDummyDialog();
    for (const Line* line = first; line; line = isSingle ? nullptr : LineOf(line->NextMasterId)) {
        // A line without a speaker falls back to the first line's, not to the previous one's: the
        // ids 5, 0, 7, 0 are spoken by 5, 5, 7, 5.
        co_await SpeakLine(line, first->CharacterId);
        if (const auto tutorial = TutorialManager::Instance())
            co_await tutorial->CheckOptionOnTutorialClose(line->Option);
        co_await NextFrame();
    }
    DestroyCharacter();
}

Routine TalkCharacterManager::PlayMissionMessageFlow(int missionId) {
    const auto playing = Hold(m_IsPlaying);
    m_TalkCharacter->Initialize();
    const auto* mission = Master().GetMasterMissionData(missionId);
    if (!mission || !LineOf(mission->StoryId)) co_return;
    OpenDummyDialog();
    for (const Line* line = LineOf(mission->StoryId); line; line = LineOf(line->NextMasterId)) {
        // Here the fallback speaker comes from the mission, not from the first line.
        co_await SpeakLine(line, mission->CaractorId);
    }
    DestroyCharacter();
}

Routine TalkCharacterManager::SpeakLine(const Line* line, int defaultSpeaker) {
    const int speaker = line->CharacterId > 0 ? line->CharacterId : defaultSpeaker;
    const auto backKey = Hold(m_CanAndroidBackButton);
    ShowReceiver(true);
    co_await m_TalkCharacter->CreateInstance(speaker);
    co_await (m_SpeechBubbleCtrlEx->IsOpen() ? ChangeMessage(line, true) : OpenMessage(line, speaker, true));
    // CreateInstance has made these equal, so they differ only if the speaker was changed or
    // removed while the line was up. The bubble is then closed.
    if (m_TalkCharacter->NowCharacterID() != speaker) co_await CloseMessage();
}
