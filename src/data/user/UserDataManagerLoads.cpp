// The login and the loads that fill the records from the server.
#include "data/user/UserDataManager.h"

#include "data/user/StartUpLoads.h"
#include "net/login/NetworkRequestLogin.h"

using State = UserDataManager::UserDataAPIState;

void UserDataManager::LoadFromAPIPreMaster() {
    // Must come before StartRoutine: the restart stops all routines and would end the new login
    // too.
    if (m_IsInitializeFromAPI) RestartLoadProfileData();
    StartRoutine(LoadProfileDataFromAPILoginOnly(true));
}

void UserDataManager::LoadFromAPIPostMaster() {
    if (m_IsInitializeFromAPI) {
        LoadUserDataFromAPIAfterLogin();
    } else {
        StartRoutine(LoadProfileDataFromAPIALL());
    }
}

State UserDataManager::CheckUserDataAPIState() const {
    // Until the login has succeeded, its own state is the answer, whatever the loads did.
    if (m_ProfileDataAPIState != State::SUCCESS) return m_ProfileDataAPIState;
    // The order is the priority: {SUCCESS, ERROR, WAITING} gives WAITING, and once the last load
    // succeeds, ERROR.
    for (const State state : {State::WAITING, State::ERROR, State::SUCCESS}) {
        if (std::ranges::count(m_LoadStates, state) > 0) return state;
    }
    return State::INITIAL;
}

bool UserDataManager::IsGameDataLoaded() const {
    // An empty list would pass the loop below, though no load has begun.
    if (m_ProfileDataAPIState != State::SUCCESS || m_LoadStates.empty()) return false;
    for (size_t index = 0; index < m_LoadStates.size(); ++index) {
        // A load that is not essential may still be waiting or have failed.
        if (StartUpLoads()[index].isEssential && m_LoadStates[index] != State::SUCCESS) return false;
    }
    return true;
}

void UserDataManager::RestartLoadProfileData() {
    // Stopped before the list is cleared, since a load that ends writes to its own index there.
    StopAllRoutines();
    m_IsInitialize = false;
    m_IsInitializeFromAPI = false;
    m_ProfileDataAPIState = State::INITIAL;
    m_LoadStates.clear();
    Initialize();
}

Routine UserDataManager::LoadProfileDataFromAPILoginOnly(bool infoView) {
    m_ProfileDataAPIState = State::WAITING;
    const auto answer = co_await Call<NetworkRequestLogin>(infoView);
    m_ProfileDataAPIState = answer ? State::SUCCESS : State::ERROR;
    // Stays false after a failure, so LoadFromAPIPostMaster logs in again.
    if (answer) m_IsInitializeFromAPI = true;
}

Routine UserDataManager::LoadProfileDataFromAPIALL() {
    co_await LoadProfileDataFromAPILoginOnly(false);
    // Returns without starting a load if the login failed.
    LoadUserDataFromAPIAfterLogin();
}

void UserDataManager::LoadUserDataFromAPIAfterLogin() {
    if (m_ProfileDataAPIState != State::SUCCESS) return;
    // Every entry exists and is waiting before the first load starts, so one that ends at once has
    // its place.
    m_LoadStates.assign(StartUpLoads().size(), State::WAITING);
    for (size_t index = 0; index < m_LoadStates.size(); ++index) {
        StartRoutine(RunStartUpLoad(index));
    }
}

Routine UserDataManager::RunStartUpLoad(size_t index) {
    bool isLoaded = false;
    // Records the result however the routine ends; an early exit leaves isLoaded false and counts
    // as an error.
    const auto record = Finally([&] { m_LoadStates.at(index) = isLoaded ? State::SUCCESS : State::ERROR; });
    isLoaded = co_await StartUpLoads()[index].run();
}
