#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileJobs;
struct FileJob;

/// The service that keeps values by key from one run to the next. Changes reach the disk on Save, and at the latest
/// when the store ends.
class SettingsStore {
public:
    /// A store that is forgotten when it ends.
    SettingsStore();
    /// A file that cannot be understood is renamed to FILE.damaged, and the store starts from the copy of the last
    /// save, FILE.copy, or else empty.
    explicit SettingsStore(std::filesystem::path file);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore();

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string_view value);
    /// Keeps a value whose text `make` gives when it is first needed: on a read, or on the thread that writes the
    /// file, which spares the frame that saves the work. `make` may run on that thread, and must touch nothing else.
    void SetStringMadeLater(std::string_view key, std::function<std::string()> make);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// The file is turned into text, written and synced on a thread of its own, from a copy of the values taken
    /// here, because a sync can take longer than a frame; a save never waits for the one before, and the writes end in
    /// the order of the saves. False when a write before has been seen to fail since the last save; the values are
    /// then written again by this one.
    bool Save();
    /// Waits for the writes under way; false when one of them failed, and the next save then writes the values again.
    bool FinishWriting();

private:
    class LaterText;
    using Values = std::map<std::string, std::string, std::less<>>;
    using LaterValues = std::map<std::string, std::shared_ptr<const LaterText>, std::less<>>;

    /// Forgets the writes that have ended; false when one of them failed.
    bool CollectEndedWrites();

    std::filesystem::path m_File;
    Values m_Values;
    /// Keys that are not in m_Values.
    LaterValues m_Later;
    bool m_IsChanged = false;
    /// Its own, because a store may live without a world.
    std::unique_ptr<FileJobs> m_Jobs;
    /// One for each save whose file and copy are not yet written, oldest first.
    std::vector<std::shared_ptr<const FileJob>> m_Writing;
};

/// The service that keeps secrets apart from the settings, in a file of their own that only the user can read.
class CredentialStore : public SettingsStore {
public:
    using SettingsStore::SettingsStore;
};

} // namespace engine
