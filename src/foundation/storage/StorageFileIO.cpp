/*
 * Resolves file names against one current folder and moves whole files there, either directly or
 * through the FileJobs service. Each name passes through PathOf, and a refused one becomes an
 * ordinary failure. A direct transfer leaves its outcome in a flag, a background one in a job that
 * is polled; the queries ask the job first and the flag only when no job is held.
 */
#include "foundation/storage/StorageFileIO.h"

#include "engine/io/FileJobs.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "foundation/DebugCommon.h"
#include "foundation/Engine.h"

StorageFileIO::StorageFileIO() : m_FilePath(Service<Folders>().cache) {}

void StorageFileIO::SetPathDir(PATHDIR pathDir) {
    if (pathDir == PATHDIR::persistentDataPath) m_FilePath = Service<Folders>().data;
    if (pathDir == PATHDIR::temporaryCachePath) m_FilePath = Service<Folders>().cache;
    DebugCommon::Log("SaveFilePath : " + m_FilePath.string());
}

bool StorageFileIO::IsExist(std::string_view fileName) const {
    const auto path = PathOf(fileName);
    return path && Files::Exists(*path);
}

void StorageFileIO::Delete(std::string_view fileName) const {
    if (const auto path = PathOf(fileName)) Files::Remove(*path);
}

void StorageFileIO::CreateDirectory(const std::filesystem::path& directoryPath) {
    std::error_code error;
    std::filesystem::create_directories(directoryPath, error);
    if (error) DebugCommon::LogError("cannot create " + directoryPath.string() + ": " + error.message());
}

bool StorageFileIO::Write(std::string_view fileName, std::string_view data) {
    const auto path = PathOf(fileName);
    // With an old job still held, IsWriteSuccess would answer for that job instead of for this
    // write.
    m_Writing = nullptr;
    m_isWriteSuccess = path && Files::WriteAtomically(*path, data);
    return m_isWriteSuccess;
}

std::optional<std::string> StorageFileIO::Read(std::string_view fileName) {
    const auto path = PathOf(fileName);
    std::optional<std::string> bytes = path ? Files::Read(*path) : std::nullopt;
    // After a direct read GetReadData gives nothing: the bytes are only in the returned value.
    m_Reading = nullptr;
    m_isReadSuccess = bytes.has_value();
    return bytes;
}

bool StorageFileIO::WriteAsync(std::string_view fileName, std::string data) {
    const auto path = PathOf(fileName);
    // A refused name leaves no job, so the cleared flag is what then reports the failure.
    m_isWriteSuccess = false;
    m_Writing = path ? Service<FileJobs>().Write(*path, std::move(data)) : nullptr;
    return m_Writing != nullptr;
}

bool StorageFileIO::ReadAsync(std::string_view fileName) {
    m_isReadSuccess = false;
    // IsExist has already accepted the name, so the second PathOf can be dereferenced.
    m_Reading = IsExist(fileName) ? Service<FileJobs>().Read(*PathOf(fileName)) : nullptr;
    if (!m_Reading) DebugCommon::LogError("cannot read " + std::string(fileName));
    return m_Reading != nullptr;
}

bool StorageFileIO::IsWriteAsync() const {
    return m_Writing && !m_Writing->isDone;
}

bool StorageFileIO::IsReadAsync() const {
    // False also when no read was started, so it does not by itself mean success.
    return m_Reading && !m_Reading->isDone;
}

bool StorageFileIO::IsWriteSuccess() const {
    return m_Writing ? m_Writing->succeeded : m_isWriteSuccess;
}

bool StorageFileIO::IsReadSuccess() const {
    return m_Reading ? m_Reading->succeeded : m_isReadSuccess;
}

std::optional<std::string> StorageFileIO::GetReadData() const {
    return m_Reading ? std::optional(m_Reading->bytes) : std::nullopt;
}

size_t StorageFileIO::GetReadSize() const {
    return m_Reading ? m_Reading->bytes.size() : 0;
}

void StorageFileIO::FreeReadData() {
    // The result is copied before the job goes, so IsReadSuccess answers the same after freeing.
    m_isReadSuccess = IsReadSuccess();
    m_Reading = nullptr;
}

std::optional<std::filesystem::path> StorageFileIO::PathOf(std::string_view fileName) const {
    const auto path = Files::Inside(m_FilePath, fileName);
    if (!path) DebugCommon::LogError("the file name '" + std::string(fileName) + "' leads out of its folder");
    return path;
}
