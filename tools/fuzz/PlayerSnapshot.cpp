/*
 * Take copies four records out of the player's data and Restore assigns the same four back; a
 * record added to one must be added to the other.
 */
#include "tools/fuzz/PlayerSnapshot.h"

#include "data/user/UserDataManager.h"

PlayerSnapshot PlayerSnapshot::Take() {
    PlayerSnapshot snapshot;
    const UserDataManager& data = MyData();
    snapshot.m_Profile = data.Profile();
    snapshot.m_Board = data.Board();
    snapshot.m_Items = data.Items();
    snapshot.m_Mission = data.Mission();
    return snapshot;
}

void PlayerSnapshot::Restore() const {
    const UserDataManager& data = MyData();
    data.Profile() = m_Profile;
    data.Board() = m_Board;
    data.Items() = m_Items;
    data.Mission() = m_Mission;
}
