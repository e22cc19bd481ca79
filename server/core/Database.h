#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace server {

/// The SQLite file: accounts, the device that each belongs to, their documents by name, and the answers that their
/// latest actions were given. Failures throw.
class Database {
public:
    /// Without a file the database lives in memory.
    explicit Database(const std::filesystem::path& file);

    void Begin();
    void Commit();
    /// Does nothing outside a transaction.
    void RollBack() noexcept;

    int AddAccount();
    std::vector<int> Accounts();
    bool HasAccount(int account);
    std::optional<int> AccountOfDevice(const std::string& device);
    /// The account's former device and the device's former account are let go.
    void BindDevice(int account, const std::string& device);

    std::optional<std::string> ReadDocument(int account, const std::string& name);
    void WriteDocument(int account, const std::string& name, const std::string& text);

    /// The answer that the account was given for the action KEY, while it is among the account's latest.
    std::optional<std::string> ReadAnswer(int account, const std::string& key);
    /// Keeps ANSWER for the action KEY, and lets go of those that are no longer among the latest.
    void KeepAnswer(int account, const std::string& key, const std::string& answer);

private:
    /// Runs one statement, and gives the first column of its rows.
    std::vector<std::string> Run(const char* sql, std::initializer_list<std::string> parameters = {});

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
};

} // namespace server
