#pragma once

#include "foundation/Engine.h"
#include "net/content/FileDownloadRequest.h"

#include <filesystem>
#include <map>

/// One attempt to bring the content folder up to date with the server's list. A file that fails does not stop it.
class AssetBundleDownload {
public:
    /// The content list.
    struct AbList {
        struct AssetInfo {
            std::string assetname; ///< The path in the content folder.
            std::string assetPath; ///< The path on the server.
            std::string hash;
            int version = 0;

            FIELDS(assetname, assetPath, hash, version)
        };

        int assetVersion = 0;
        std::vector<AssetInfo> assetInfos;

        FIELDS(assetVersion, assetInfos)

        /// Nothing unless the text is a list.
        static std::optional<AbList> Parse(std::string_view json);
    };

    /// What the previous list says of one file, while a run compares it with the server's.
    struct PrevAbList {
        int Version = 0;
        /// Until the server's list names the file again.
        bool Delete = true;
        /// Its place in the previous list's assetInfos.
        int ArrayIndex = 0;
    };

    Routine DownLoadStart();

    /// Whether the file is there, is not empty, and has this SHA-1.
    static bool HashCheck(const std::filesystem::path& path, const std::string& filename, const std::string& hash);
    static RoutineOf<bool> HashCheckAsync(std::filesystem::path path, std::string filename, std::string hash);

    bool IsDone = false;
    bool Error = false;
    /// Files finished, the failed ones too.
    int DownloadNum = 0;
    /// Files to fetch, with the movie; 0 until the lists have been compared.
    int DownloadMax = 0;
    int LoadedVersion = 0;

private:
    Routine Synchronise(AbList serverList, std::string listBytes);
    void IndexPreviousList();
    std::vector<AbList::AssetInfo> WantedFiles(const AbList& serverList);
    Routine DownloadFile(AbList::AssetInfo file);
    /// Writes a file that has arrived into the previous list, so that a failed run is not repeated for it.
    void RecordInPreviousList(const AbList::AssetInfo& file);
    void DeleteUnlistedFiles() const;
    Routine DownloadMovie();

    // These give false, or nothing, after setting Error.
    RoutineOf<std::optional<std::string>> Fetch(std::string folder, std::string name);
    RoutineOf<bool> Write(std::filesystem::path path, std::string bytes);
    void Fail(std::string_view reason);

    FileDownloadRequest m_Request;
    std::optional<AbList> m_PreviousList;
    /// The previous list's files by name; a later entry of a name stands for it.
    std::map<std::string, PrevAbList> m_PrevAbList;
};
