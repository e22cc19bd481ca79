#include "board/pieces/FriendListCalls.h"

#include "app/tutorial/TutorialManager.h"
#include "data/user/UserBoardData.h"

void NetworkRequestFriendListGet::Perther(const Response& answer) {
    if (answer.NpcList.empty()) {
        MyBoard().ClearFriendDatasAll();
    } else if (!TutorialManager::Instance()->IsNowEnableTutorial()) {
        MyBoard().SetupInitialFriendDataFromAPI(answer.NpcList);
    }
}

void NetworkRequestFriendListGetByTurn::Perther(const Response& answer) {
    if (answer.NpcList.empty()) {
        MyBoard().ClearFriendDatasFromAPI();
    } else {
        MyBoard().UpdateFriendDataFromAPI(answer.NpcList);
    }
}
