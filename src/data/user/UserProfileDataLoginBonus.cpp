// What is shown once after a login.
#include "data/user/UserProfileData.h"

#include "foundation/Engine.h"
#include "foundation/NotBuilt.h"

Routine UserProfileData::GerLoginBonusFlow() {
    NotBuilt("UserProfileData::GerLoginBonusFlow");
    co_return;
}

Routine UserProfileData::GetLoginBonusData() {
    NotBuilt("UserProfileData::GetLoginBonusData");
    co_return;
}

Routine UserProfileData::LoginBonusDisplayFlow() {
    NotBuilt("UserProfileData::LoginBonusDisplayFlow");
    co_return;
}

Routine UserProfileData::CheckLoginBonusData() {
    NotBuilt("UserProfileData::CheckLoginBonusData");
    co_return;
}

Routine UserProfileData::OpenLoginBonus() {
    NotBuilt("UserProfileData::OpenLoginBonus");
    co_return;
}

Routine UserProfileData::OpenEventLoginBonus() {
    NotBuilt("UserProfileData::OpenEventLoginBonus");
    co_return;
}

Routine UserProfileData::OpenOtherBonus() {
    NotBuilt("UserProfileData::OpenOtherBonus");
    co_return;
}

Routine UserProfileData::OpenLoginBonusPickup() {
    NotBuilt("UserProfileData::OpenLoginBonusPickup");
    co_return;
}

Routine UserProfileData::OpenNews(bool) {
    NotBuilt("UserProfileData::OpenNews");
    co_return;
}

Routine UserProfileData::OpenOtokuBonusNotice(bool) {
    NotBuilt("UserProfileData::OpenOtokuBonusNotice");
    co_return;
}

void UserProfileData::OpenNewLoginBonusWindow(Callback<void()>) {
    NotBuilt("UserProfileData::OpenNewLoginBonusWindow");
}

void UserProfileData::OpenNewEventLoginBonusWindow(Callback<void()>) {
    NotBuilt("UserProfileData::OpenNewEventLoginBonusWindow");
}
