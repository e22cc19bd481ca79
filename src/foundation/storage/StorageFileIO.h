#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
struct FileJob;
}

/// Reads and writes whole files in one folder, at once or in the background, one transfer each way at a time. A name
/// may lead into a sub-folder, but one that leads out of the folder fails. Bytes and UTF-8 texts are both strings.
class StorageFileIO {
public:
    enum class PATHDIR { persistentDataPath, temporaryCachePath, customPath };

    /// Starts in the cache folder.
    StorageFileIO();

    /// `customPath` keeps the folder as it is.
    void SetPathDir(PATHDIR pathDir);
    void SetPathDir(std::filesystem::path filePath) { m_FilePath = std::move(filePath); }

    bool IsExist(std::string_view fileName) const;
    void Delete(std::string_view fileName) const;
    static void CreateDirectory(const std::filesystem::path& directoryPath);

    bool Write(std::string_view fileName, std::string_view data);
    std::optional<std::string> Read(std::string_view fileName);

    /// These tell whether the transfer has started. Its flags then change between frames.
    bool WriteAsync(std::string_view fileName, std::string data);
    bool ReadAsync(std::string_view fileName);
    bool IsWriteAsync() const;
    bool IsReadAsync() const;
    bool IsWriteSuccess() const;
    bool IsReadSuccess() const;

    /// What the last background read has read, until it is freed.
    std::optional<std::string> GetReadData() const;
    size_t GetReadSize() const;
    void FreeReadData();

private:
    /// Logs a name that is refused.
    std::optional<std::filesystem::path> PathOf(std::string_view fileName) const;

    std::filesystem::path m_FilePath;
    /// The last transfers, when they ran in the background.
    std::shared_ptr<const engine::FileJob> m_Reading;
    std::shared_ptr<const engine::FileJob> m_Writing;
    /// Their results otherwise.
    bool m_isReadSuccess = false;
    bool m_isWriteSuccess = false;
};
