#pragma once

#include "server/core/Documents.h"
#include "server/core/Random.h"
#include "server/core/Tables.h"
#include "server/core/Time.h"

#include <vector>

namespace server {

class Game;

/// One account, for the length of a transaction.
class Player {
public:
    Player(Game& game, Database& database, int id) : game(game), id(id), m_Documents(database, id) {}

    /// The player's own copy of a feature's state: see Documents.
    template <class T>
    T& State() {
        return m_Documents.Get<T>();
    }

    Game& game;
    /// The "user_id" of the calls.
    const int id;

private:
    friend class Game;
    Documents m_Documents;
};

/// One transaction's view of everything that the server knows. Unless it is committed, it changes nothing.
class Game {
public:
    Game(Database& database, Tables& tables, Random& random, Time now);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    Player* FindPlayer(int id);
    Player* FindPlayerOfDevice(const std::string& uiid);
    std::vector<int> PlayerIds();
    /// An account without any state. CreateAccount makes one that can be played.
    Player& AddPlayer();
    /// From now on the device UIID logs in as PLAYER, and no other device does.
    void BindDevice(const Player& player, const std::string& uiid);

    /// State that belongs to no player: see Documents.
    template <class T>
    T& Shared() {
        return m_Shared.Get<T>();
    }

    /// Writes what was changed, inside the transaction, and tells whether anything was.
    bool SaveChanges();
    void Commit();

    Tables& tables;
    Random& random;
    const Time now;

private:
    Database& m_Database;
    Documents m_Shared;
    std::map<int, Player> m_Players;
};

} // namespace server
