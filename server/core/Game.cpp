/*
 * Ties a database transaction to the life of a Game: the constructor begins it, Commit saves the
 * changed documents and then commits, and the destructor rolls back. Players are opened on demand
 * and stay in the map until the Game ends.
 */
#include "server/core/Game.h"

#include "server/core/Database.h"

namespace server {
namespace {

/// Accounts are numbered from 1.
constexpr int Nobody = 0;

} // namespace

Game::Game(Database& database, Tables& tables, Random& random, Time now)
    : tables(tables), random(random), now(now), m_Database(database), m_Shared(database, Nobody) {
    m_Database.Begin();
}

Game::~Game() {
    m_Database.RollBack();
}

Player* Game::FindPlayer(int id) {
    if (!m_Players.contains(id) && !m_Database.HasAccount(id)) return nullptr;
    // An id that is already open gives the same Player, with its unsaved state. Map nodes do not
    // move, so earlier pointers stay valid.
    return &m_Players.try_emplace(id, *this, m_Database, id).first->second;
}

Player* Game::FindPlayerOfDevice(const std::string& uiid) {
    // An unknown device becomes id 0, which no account has, and so gives null.
    return FindPlayer(m_Database.AccountOfDevice(uiid).value_or(Nobody));
}

std::vector<int> Game::PlayerIds() {
    return m_Database.Accounts();
}

Player& Game::AddPlayer() {
    return *FindPlayer(m_Database.AddAccount());
}

void Game::BindDevice(const Player& player, const std::string& uiid) {
    m_Database.BindDevice(player.id, uiid);
}

bool Game::SaveChanges() {
    bool hasChanged = m_Shared.Save();
    for (auto& [id, player] : m_Players) {
        // Save stands on the left, since || would skip it for every player after the first change.
        hasChanged = player.m_Documents.Save() || hasChanged;
    }
    return hasChanged;
}

void Game::Commit() {
    SaveChanges();
    m_Database.Commit();
}

} // namespace server
