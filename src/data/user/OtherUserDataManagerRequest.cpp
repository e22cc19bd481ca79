// The server call that brings another player's map.
#include "data/user/OtherUserDataManager.h"

#include "foundation/Engine.h"
#include "foundation/NotBuilt.h"

RoutineOf<std::shared_ptr<FriendMap>> OtherUserDataManager::RequestFriendMap(std::string) {
    NotBuilt("OtherUserDataManager::RequestFriendMap");
    co_return nullptr;
}
