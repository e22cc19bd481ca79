// The login and the loads that fill the records from the server.
#include "data/user/UserDataManager.h"

#include "foundation/Engine.h"
#include "foundation/NotBuilt.h"

void UserDataManager::LoadFromAPIPreMaster() {
    NotBuilt("UserDataManager::LoadFromAPIPreMaster");
}

void UserDataManager::LoadFromAPIPostMaster() {
    NotBuilt("UserDataManager::LoadFromAPIPostMaster");
}

UserDataManager::UserDataAPIState UserDataManager::CheckUserDataAPIState() const {
    NotBuilt("UserDataManager::CheckUserDataAPIState");
    return UserDataAPIState::INITIAL;
}

void UserDataManager::RestartLoadProfileData() {
    NotBuilt("UserDataManager::RestartLoadProfileData");
}

Routine UserDataManager::LoadProfileDataFromAPILoginOnly(bool) {
    NotBuilt("UserDataManager::LoadProfileDataFromAPILoginOnly");
    co_return;
}

Routine UserDataManager::LoadProfileDataFromAPIALL() {
    NotBuilt("UserDataManager::LoadProfileDataFromAPIALL");
    co_return;
}

void UserDataManager::LoadUserDataFromAPIAfterLogin() {
    NotBuilt("UserDataManager::LoadUserDataFromAPIAfterLogin");
}
