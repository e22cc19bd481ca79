#include "board/pieces/FriendListCalls.h"

#include "app/tutorial/TutorialManager.h"
#include "data/user/UserBoardData.h"

// A list that left players out keeps those shown: the server still has them on the board.
void NetworkRequestFriendListGet::Perther(const Response& answer) {
    if (HasLeftRowsOut() && answer.NpcList.empty()) return MyBoard().KeepFriendDatasShown();
    if (answer.NpcList.empty()) {
        MyBoard().ClearFriendDatasAll();
    } else if (!TutorialManager::Instance()->IsNowEnableTutorial()) {
        MyBoard().SetupInitialFriendDataFromAPI(answer.NpcList);
    }
}

void NetworkRequestFriendListGetByTurn::Perther(const Response& answer) {
    if (HasLeftRowsOut() && answer.NpcList.empty()) return MyBoard().KeepFriendDatasShown();
    if (answer.NpcList.empty()) {
        MyBoard().ClearFriendDatasFromAPI();
    } else {
        MyBoard().UpdateFriendDataFromAPI(answer.NpcList);
    }
}
