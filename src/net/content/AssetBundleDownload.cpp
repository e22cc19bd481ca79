/*
 * Brings the content folder into line with the server's list. DownLoadStart fetches that list and
 * hands it to Synchronise, which compares it with the list saved by the previous run, downloads
 * what differs, deletes what is no longer listed, and saves a list for the next run. Failures are
 * gathered in Error while the work goes on, so a caller waits for IsDone and then looks at Error.
 * All downloads share m_Request and therefore run one after another.
 */
#include "net/content/AssetBundleDownload.h"

#include "data/user/UserDataManager.h"
#include "engine/io/FileJobs.h"
#include "engine/io/Files.h"
#include "engine/util/Strings.h"
#include "net/NetWorkURL.h"
#include "net/content/AssetBundleAddress.h"
#include "net/content/ResourceUtil.h"
#include "ui/screens/MenuIndicator.h"

namespace {

using AbList = AssetBundleDownload::AbList;
using AssetBundleAddress::GetInstallTargetPath;

constexpr auto ListName = "ablist.json";

bool HasHash(const std::string& bytes, const std::string& hash) {
    // Empty bytes stand for a missing or unreadable file in HashCheck, so they never match.
    // Lowering the listed hash lets it be written in capitals.
    return !bytes.empty() && ResourceUtil::EncodingSHA1(bytes) == ToLower(hash);
}

} // namespace

std::optional<AbList> AbList::Parse(std::string_view json) {
    const auto value = Value::Parse(json);
    // An answer without the array must not pass for an empty list, because every file of the
    // previous list would then be deleted as unlisted.
    if (!value || !(*value)["assetInfos"].IsArray()) return std::nullopt;
    AbList list;
    FromValue(*value, list);
    return list;
}

Routine AssetBundleDownload::DownLoadStart() {
    Guard busy = ShowBusy();
    const auto listBytes = co_await Fetch(AssetBundleAddress::GetDownloadRootPath() + "/AssetBundle/", ListName);
    // The busy display covers only the fetching of the list; the downloads report through
    // DownloadNum and DownloadMax.
    busy.Release();

    if (const auto serverList = AbList::Parse(listBytes.value_or(""))) {
        co_await Synchronise(*serverList, *listBytes);
    } else {
        Fail("there is no content list");
    }
    IsDone = true;
}

bool AssetBundleDownload::HashCheck(const std::filesystem::path& path, const std::string& filename,
                                    const std::string& hash) {
    const auto file = Files::Inside(path, filename);
    return file && HasHash(Files::Read(*file).value_or(""), hash);
}

// The parameters are taken by value because the routine is suspended during the read and may
// outlast the caller's arguments.
RoutineOf<bool> AssetBundleDownload::HashCheckAsync(std::filesystem::path path, std::string filename,
                                                    std::string hash) {
    const auto file = Files::Inside(path, filename);
    if (!file) co_return false;
    const auto read = Service<FileJobs>().Read(*file);
    co_await Until([&] { return read->isDone; });
    co_return HasHash(read->bytes, hash);
}

Routine AssetBundleDownload::Synchronise(AbList serverList, std::string listBytes) {
    const auto listFile = GetInstallTargetPath() / ListName;
    m_PreviousList = AbList::Parse(Files::Read(listFile).value_or(""));
    IndexPreviousList();
    // A server list without files does not raise the version: with 41 saved and an empty list of
    // version 42, LoadedVersion stays 41.
    const bool keepsVersion = m_PreviousList && serverList.assetInfos.empty();
    LoadedVersion = keepsVersion ? m_PreviousList->assetVersion : serverList.assetVersion;

    // This must come before DeleteUnlistedFiles, since it clears the Delete mark of every file
    // that is still listed.
    const std::vector<AbList::AssetInfo> wanted = WantedFiles(serverList);
    const bool isMovieWanted = !MyData().IsMovieDisplayed || !Files::Exists(AssetBundleAddress::GetMovieFilePath());
    DownloadMax = static_cast<int>(wanted.size()) + (isMovieWanted ? 1 : 0);
    for (const AbList::AssetInfo& file : wanted) {
        co_await DownloadFile(file);
        ++DownloadNum;
    }
    DeleteUnlistedFiles();

    // After a clean run the server's list is saved as it came. After a failure the previous list
    // is saved with the files that did arrive: if 3 of 10 changed files fail, 7 carry their new
    // versions and the next run fetches only the other 3. Without a previous list nothing is
    // saved, and the next run goes by the hashes again.
    if (!Error || m_PreviousList) co_await Write(listFile, Error ? ToJson(*m_PreviousList) : listBytes);
    // A failed write of the list sets Error too, so the version is stored only when the list is on
    // the device.
    if (!Error && LoadedVersion > 0) MyData().SetLocalAssetBundleVersion(LoadedVersion);

    // The movie comes last, so its failure sets Error but holds back neither the list nor the
    // version.
    if (isMovieWanted) {
        co_await DownloadMovie();
        ++DownloadNum;
    }
}

void AssetBundleDownload::IndexPreviousList() {
    m_PrevAbList.clear();
    if (!m_PreviousList) return;
    for (int index = 0; index < static_cast<int>(m_PreviousList->assetInfos.size()); ++index) {
        const AbList::AssetInfo& file = m_PreviousList->assetInfos[index];
        // An index is kept rather than a pointer because RecordInPreviousList appends to the same
        // vector, which may move its elements but leaves their places unchanged.
        m_PrevAbList[file.assetname] = {.Version = file.version, .ArrayIndex = index};
    }
}

// Without a previous list, versions play no part.
std::vector<AbList::AssetInfo> AssetBundleDownload::WantedFiles(const AbList& serverList) {
    std::vector<AbList::AssetInfo> wanted;
    for (const AbList::AssetInfo& file : serverList.assetInfos) {
        const auto previous = m_PrevAbList.find(file.assetname);
        const bool isKnown = previous != m_PrevAbList.end();
        if (isKnown) previous->second.Delete = false;
        // With a previous list, a file that is new or has another version is fetched without
        // reading the one on the device. At the same version the hash still decides, so a missing
        // or altered file is fetched again.
        const bool isSameVersion = !m_PreviousList || (isKnown && previous->second.Version == file.version);
        if (!isSameVersion || !HashCheck(GetInstallTargetPath(), file.assetname, file.hash)) wanted.push_back(file);
    }
    return wanted;
}

Routine AssetBundleDownload::DownloadFile(AbList::AssetInfo file) {
    const auto target = Files::Inside(GetInstallTargetPath(), file.assetname);
    // The server path is tested against the local folder as well, only to learn whether it climbs
    // out; the result is not used as a path.
    if (!target || !Files::Inside(GetInstallTargetPath(), file.assetPath)) {
        co_return Fail("a name in the list leads out of its folder");
    }
    auto bytes = co_await Fetch(AssetBundleAddress::GetDownloadRootPath() + "/", file.assetPath);
    if (!bytes) co_return;
    // The check comes before the write, so damaged bytes do not replace the file that is already
    // there.
    if (!HasHash(*bytes, file.hash)) co_return Fail(file.assetname + " arrived damaged");

    const bool isWritten = co_await Write(*target, std::move(*bytes));
    // Recording follows a successful write; otherwise the next run would take the old file for the
    // new version.
    if (isWritten && m_PreviousList) RecordInPreviousList(file);
}

void AssetBundleDownload::RecordInPreviousList(const AbList::AssetInfo& file) {
    const auto previous = m_PrevAbList.find(file.assetname);
    if (previous != m_PrevAbList.end()) {
        m_PreviousList->assetInfos[previous->second.ArrayIndex] = file;
    } else {
        m_PreviousList->assetInfos.push_back(file);
    }
}

void AssetBundleDownload::DeleteUnlistedFiles() const {
    // Only files named in the previous list are candidates, so other files in the folder, such as
    // the movie, stay unless that list names them.
    for (const auto& [assetname, previous] : m_PrevAbList) {
        const auto path = Files::Inside(GetInstallTargetPath(), assetname);
        if (previous.Delete && path) Files::Remove(*path);
    }
}

Routine AssetBundleDownload::DownloadMovie() {
    auto bytes = co_await Fetch(NetWorkURL::GetURLBaseMovie() + "/", AssetBundleAddress::MOVIE_NAME);
    if (bytes) co_await Write(AssetBundleAddress::GetMovieFilePath(), std::move(*bytes));
}

RoutineOf<std::optional<std::string>> AssetBundleDownload::Fetch(std::string folder, std::string name) {
    // The guard finishes the request on every way out, also when the routine is destroyed while
    // waiting. It runs after the bytes or the error text have been read from the request.
    const Guard release = Finally([this] { m_Request.Finish(); });
    m_Request.Connect(folder, name);
    co_await Until([this] { return m_Request.IsNetworkDone(); });
    if (m_Request.IsValidResponse()) co_return m_Request.Bytes();
    Fail(m_Request.ErrorSrring());
    co_return std::nullopt;
}

RoutineOf<bool> AssetBundleDownload::Write(std::filesystem::path path, std::string bytes) {
    const auto write = Service<FileJobs>().Write(path, std::move(bytes));
    co_await Until([&] { return write->isDone; });
    if (!write->succeeded) Fail("cannot write " + path.string());
    co_return write->succeeded;
}

void AssetBundleDownload::Fail(std::string_view reason) {
    // Nothing here sets it back, so one failure marks the whole attempt.
    Error = true;
    Log(LogLevel::Error, std::string("Content download: ").append(reason));
}
