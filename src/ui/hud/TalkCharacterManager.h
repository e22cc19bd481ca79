#pragma once

#include "data/master/records/MasterCharacterMessageData.h"
#include "foundation/SingletonComponent.h"

namespace engine {
class CanvasScaler;
} // namespace engine
class InputReceiver;
class SpeechBubbleCtrlEx;
class TalkCharacter;

/// Lets characters appear over the map and talk. A tap anywhere, or the back key, advances a line. Callers start one
/// talk at a time.
class TalkCharacterManager : public App::SingletonComponent<TalkCharacterManager> {
public:
    using Line = MasterData::MasterCharacterMessageData;
    using TapAction = Callback<void()>;

    void Initialize();
    void Update() override;

    // Whole chains of lines. One goes on to its end even when its caller has gone.
    Routine PlayCharacterMessageContinuous(int masterId);
    Routine PlayCharacterMessage(int messageId) { return PlayCharacterMessageContinuous(messageId); }
    Routine PlayMissionTalk(int missionId);
    Routine PlayCharacterMessageFlow(int masterId, bool isSingle);
    Routine PlayMissionMessageFlow(int missionId);
    bool IsPlaying() const { return m_IsPlaying; }
    /// A character stands on the talk layer, from its coming in until it is taken away.
    bool IsCharacterShown() const;

    // A window that talks: MoveIn, OpenMessageEx, any number of ChangeMessage, CloseMessage, and then MoveOutEx or
    // DestroyCharacter. A missing line is skipped, and `AddValue` is the text's argument 0.
    Routine MoveIn(int characterId);
    Routine MoveOutEx();
    Routine OpenMessageEx(const Line* data, bool waitForTap, TapAction tapAction = {});
    Routine OpenMessageEx(const Line* data, std::string AddValue, bool waitForTap, TapAction tapAction = {});
    Routine OpenMessage(const Line* data, int characterId, bool waitForTap, TapAction tapAction = {});
    Routine OpenMessage(const Line* data, std::string AddValue, int characterId, bool waitForTap,
                        TapAction tapAction = {});
    Routine ChangeMessage(const Line* data, bool waitForTap, TapAction tapAction = {});
    Routine ChangeMessage(std::string name, std::string message, bool waitForTap, TapAction tapAction = {});
    Routine CloseMessage();
    void DestroyCharacter();

    static std::string CreateMessage(const Line& data);

    void SetTutorialMaskStart();
    void SetTutorialMaskEnd();
    bool IsAndroidBackButtonEnable() const { return m_CanAndroidBackButton; }
    void ExecAndroidBackButton();

    Ref<CanvasScaler> CanvasUICharacter() const { return m_LayerScalerList.at(0); }

    /// The placeholder dialog is on the stack.
    bool HaveDummyDialog = false;

private:
    DESCRIBED;

    Routine PlayToEnd(Routine chain);
    Routine SpeakLine(const Line* line, int defaultSpeaker);
    Routine OpenWithBody(const Line* data, Routine opening);
    Routine OpenBubble(const Line* data, std::optional<std::string> AddValue, int characterId, bool waitForTap,
                       TapAction tapAction);
    Routine FinishLine(bool waitForTap, TapAction tapAction);
    /// Answers the waiting line, when the touch began while it waited.
    void EndTouch();
    void OpenDummyDialog();
    void HoldOffTheTapsBeneath();
    /// Shown while a line wants it, and while the taps after a line's are held off.
    void ShowReceiver(bool isShown);

    std::vector<Ref<CanvasScaler>> m_LayerScalerList;
    Ref<SpeechBubbleCtrlEx> m_SpeechBubbleCtrlEx;
    Ref<TalkCharacter> m_TalkCharacter;
    Ref<InputReceiver> m_InputRecever;
    bool m_IsPlaying = false;
    bool m_CanAndroidBackButton = false;
    bool m_IsWaitingForTap = false;
    /// A touch of the receiver, or the back key, began while the line waited.
    bool m_HasTouchBegun = false;
    bool m_IsReceiverWanted = false;
    /// Seconds left in which the receiver takes the taps that follow a line's.
    float m_TapHoldOff = 0;
};
