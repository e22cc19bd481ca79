#pragma once

#include "data/master/records/MasterCharacterMessageData.h"
#include "foundation/SingletonComponent.h"

/// Lets characters appear over the map and talk.
class TalkCharacterManager : public App::SingletonComponent<TalkCharacterManager> {
public:
    bool IsAndroidBackButtonEnable() const;
    void ExecAndroidBackButton();
    void Initialize();
    Routine MoveIn(int characterId);
    Routine MoveOutEx();
    Routine PlayCharacterMessageContinuous(int messageId);
    void DestroyCharacter();
    Routine OpenMessageEx(const MasterData::MasterCharacterMessageData* message, bool waitsForTap,
                          Callback<void()> onTap);
    Routine ChangeMessage(const MasterData::MasterCharacterMessageData* message, bool waitsForTap,
                          Callback<void()> onTap);
    Routine ChangeMessage(std::string name, std::string text, bool waitsForTap, Callback<void()> onTap);
    Routine CloseMessage();
};
