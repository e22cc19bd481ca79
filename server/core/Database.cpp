/*
 * Keeps the server's records in SQLite, with every statement going through Run, which binds the
 * values, steps to the end and throws on failure. The methods do not open transactions themselves:
 * a caller that needs several writes to stand or fall together puts them between Begin and Commit.
 * Devices are looked up and stored by hash only.
 */
#include "server/core/Database.h"

#include "server/core/Secrets.h"

#include <stdexcept>

#include <sqlite3.h>

namespace server {
namespace {

constexpr int BusyMilliseconds = 2000;

sqlite3* Open(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    if (sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection) == SQLITE_OK) return connection;
    // SQLite usually hands out a connection even when opening fails, and it has to be closed all
    // the same.
    sqlite3_close(connection);
    throw std::runtime_error("cannot open " + file.string());
}

} // namespace

Database::Database(const std::filesystem::path& file) : m_Connection(Open(file), &sqlite3_close) {
    // Set before the first statement, so that even the setup waits up to 2 seconds for another
    // connection's lock.
    sqlite3_busy_timeout(m_Connection.get(), BusyMilliseconds);
    Run("PRAGMA journal_mode = WAL");
    // With a write-ahead log, a power failure may then undo the latest commits but does not
    // corrupt the file.
    Run("PRAGMA synchronous = NORMAL");
    // A device id is all that a login asks for, so it is stored hashed like a password.
    Run("CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, device_hash TEXT UNIQUE)");
    Run("CREATE TABLE IF NOT EXISTS documents (account INTEGER, name TEXT, json TEXT, PRIMARY KEY (account, name))");
    Run("CREATE TABLE IF NOT EXISTS answers (account INTEGER, action_key TEXT, json TEXT, "
        "PRIMARY KEY (account, action_key))");
}

void Database::Begin() {
    // Takes the write lock at once, so a busy database fails here and not halfway through the
    // work.
    Run("BEGIN IMMEDIATE");
}

void Database::Commit() {
    Run("COMMIT");
}

void Database::RollBack() noexcept {
    // Autocommit is on when no transaction is open, which is also the case after SQLite has rolled
    // one back by itself.
    if (sqlite3_get_autocommit(m_Connection.get())) return;
    // Not through Run, which throws, and this method must not.
    sqlite3_exec(m_Connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

int Database::AddAccount() {
    // The new account has no device: its hash is NULL, and a UNIQUE column allows many of those.
    return std::stoi(Run("INSERT INTO accounts DEFAULT VALUES RETURNING id").at(0));
}

std::vector<int> Database::Accounts() {
    std::vector<int> accounts;
    for (const std::string& id : Run("SELECT id FROM accounts ORDER BY id")) {
        accounts.push_back(std::stoi(id));
    }
    return accounts;
}

bool Database::HasAccount(int account) {
    return !Run("SELECT id FROM accounts WHERE id = ?", {std::to_string(account)}).empty();
}

std::optional<int> Database::AccountOfDevice(const std::string& device) {
    const auto found = Run("SELECT id FROM accounts WHERE device_hash = ?", {HashSecret(device)});
    if (found.empty()) return std::nullopt;
    return std::stoi(found.front());
}

void Database::BindDevice(int account, const std::string& device) {
    const std::string hash = HashSecret(device);
    // The former owner must let go first, for the column is UNIQUE. If account 4 has the device
    // and 9 is to get it, setting 9 first would fail.
    Run("UPDATE accounts SET device_hash = NULL WHERE device_hash = ?", {hash});
    Run("UPDATE accounts SET device_hash = ? WHERE id = ?", {hash, std::to_string(account)});
}

std::optional<std::string> Database::ReadDocument(int account, const std::string& name) {
    auto found = Run("SELECT json FROM documents WHERE account = ? AND name = ?", {std::to_string(account), name});
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

void Database::WriteDocument(int account, const std::string& name, const std::string& text) {
    Run("INSERT OR REPLACE INTO documents VALUES (?, ?, ?)", {std::to_string(account), name, text});
}

std::optional<std::string> Database::ReadAnswer(int account, const std::string& key) {
    auto found = Run("SELECT json FROM answers WHERE account = ? AND action_key = ?", {std::to_string(account), key});
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

// A client sends an action again within a minute or so, so an account's latest hundred answers are plenty. The row ids
// rise with each answer kept, so the highest are the latest.
void Database::KeepAnswer(int account, const std::string& key, const std::string& answer) {
    const std::string owner = std::to_string(account);
    // Replacing deletes the old row and inserts a new one, so a key kept again counts as the
    // latest. With a hundred answers kept, another key's answer pushes out the one with the lowest
    // row id.
    Run("INSERT OR REPLACE INTO answers VALUES (?, ?, ?)", {owner, key, answer});
    Run("DELETE FROM answers WHERE account = ? AND rowid NOT IN "
        "(SELECT rowid FROM answers WHERE account = ? ORDER BY rowid DESC LIMIT 100)",
        {owner, owner});
}

std::vector<std::string> Database::Run(const char* sql, std::initializer_list<std::string> parameters) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(m_Connection.get(), sql, -1, &statement, nullptr);
    // Finalizes the statement on every way out, also when Run throws; a failed prepare leaves a
    // null, which SQLite accepts.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, &sqlite3_finalize);

    std::vector<std::string> column;
    if (result == SQLITE_OK) {
        int place = 0;
        for (const std::string& parameter : parameters) {
            // SQLite counts parameters from 1. It does not copy the text, which the caller's list
            // keeps alive until Run returns. Ids are bound as text too, and the INTEGER columns
            // convert them.
            sqlite3_bind_text(statement, ++place, parameter.data(), static_cast<int>(parameter.size()), SQLITE_STATIC);
        }
        // Steps on until no row is left, so a statement whose rows nobody wants is still
        // completed.
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            // A NULL reads as an empty text, so callers cannot tell the two apart.
            column.emplace_back(text ? text : "");
        }
    }
    // Catches a failed prepare as well as a failed step, since both leave their code in the same
    // variable. The message is read before the statement is finalized.
    if (result != SQLITE_DONE) throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(m_Connection.get()));
    return column;
}

} // namespace server
