#pragma once

#include "board/turn/BoardMessages.h"
#include "foundation/SingletonComponent.h"

#include <array>

class CharacterPieceBase;
class FriendPlayerPiece;
class FriendPosDisplay;
struct UserBoardFriendData;

/// Owns the pieces of the other players that the server stands on the board, and follows its list from turn to turn.
class FriendPlayerController : public App::SingletonComponent<FriendPlayerController>, public ISugorokuPartTurnEnd {
public:
    /// Who was crossed. The two Passed ones give no more points.
    enum class FriendStateFlag { None, NotFriend, NotFriendPassed, Friend, FriendPassed };

    void Initialize();
    /// Asks for the list that the end of this turn applies.
    void UpdateFriendListByTurn();
    void OnTurnEnd() override;
    void SetAllActive(bool active);

    std::vector<Ref<FriendPlayerPiece>> GetFriend(App::Vector2i cell) const;
    /// Counts the crossing: once a turn, and five times in all.
    FriendStateFlag GetFriendStateFlag(const std::string& userId);
    bool GetIsFriend(const std::string& userId) const;
    bool GetIsPassed(const std::string& userId) const;
    /// Starts the count of the pieces that have ended this turn's move.
    void MoveStartInit();
    bool IsMoveEnd() const;

    /// Puts a friend mark over that player's piece, in the head-up layer.
    void DisplayFriendMarkHeaderFooter(const std::string& userId);
    /// One of six fixed outfits, at random, for trying the friends' pieces out by hand.
    static std::array<int, 10> ForceCordeSetup();
    /// Whether a mark should stop following its piece. Marks go with their pieces instead.
    static bool RemoveCheck(const std::string&) { return false; }

private:
    DESCRIBED;

    Ref<FriendPlayerPiece> FindPiece(const std::string& userId) const;
    void CreateCharacterFromBoardData();
    Routine LoadFriendListDataByTurnFromAPI();
    void OnMoveComplete(CharacterPieceBase& piece, bool isForceStop);
    Routine DisplayFriendAppearEffect(Ref<Object> target, std::string userId);
    Routine DisplayFriendDisappearEffect(Ref<Object> target);
    void CreateCharacter(const std::shared_ptr<UserBoardFriendData>& record);
    void RemoveCharacter(const UserBoardFriendData& record);
    void CheckAndCreateNewCharacter();
    void CheckAndRemoveCharacter();
    void RefleshFriendDirection();

    Ref<Object> m_pieceObject;
    Ref<Object> m_FriendAppearEffect;
    Ref<Object> m_FriendDisappearEffect;
    Ref<Object> m_FriendMarkTemplate;
    std::vector<Ref<FriendPlayerPiece>> m_players;
    std::map<std::string, Ref<FriendPosDisplay>> m_FriendMarks;
    int m_MoveEndCount = 0;
};
