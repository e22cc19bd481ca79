/*
 * Runs the registered steps, collects the assets and files they make, and writes the files only if
 * no error was recorded. Steps add to shared maps from several threads, so the methods that touch
 * these lock m_Mutex, which is recursive because some of them call each other. Errors travel as
 * exceptions up to Attempt, which turns them into text, so one failed piece of work does not stop
 * the others. Steps and work items both pass through it.
 */
#include "tools/pack/core/Build.h"

#include "engine/util/Digest.h"
#include "tools/pack/core/Step.h"
#include "tools/pack/core/Yaml.h"

#include <atomic>
#include <sstream>
#include <thread>

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr auto MarkerName = "pack.yaml";
/// Lists what the last run wrote, so that nothing else in the output folder is ever removed.
constexpr auto OutputListName = "files.txt";

// The added separator keeps "content2/a" from counting as below "content". A folder is not below
// itself, and an empty folder, such as unset fixtures, holds nothing.
bool IsBelow(const Path& file, const Path& folder) {
    return !folder.empty() && file.string().starts_with((folder / "").string());
}

PackId ReadMarker(const Path& file) {
    const Yaml marker = Yaml::Load(file);
    marker.AllowOnly({"pack", "builtIn"});
    if (!marker["pack"]) throw ContentError({file}, "names no pack");
    // A marker that leaves out "builtIn" makes a download.
    const bool builtIn = marker["builtIn"] && marker["builtIn"].Bool();
    return {marker["pack"].Text(), builtIn ? Delivery::BuiltIn : Delivery::Download};
}

} // namespace

Build::Build(BuildOptions options) : m_Options(std::move(options)) {}

std::vector<std::string> Build::Run() {
    Stage stage = Stage::Sources;
    for (const Step* step : Step::All()) {
        // Errors are looked at only between stages, so the remaining steps of a stage still run
        // and report theirs.
        if (step->stage != stage && !m_Errors.empty()) break;
        stage = step->stage;
        Attempt([&] { step->run(*this); });
    }
    if (m_Errors.empty()) Attempt([&] { WriteOutput(); });
    return {m_Errors.begin(), m_Errors.end()};
}

std::vector<Path> Build::Sources(const std::string& folder, std::string_view extension) const {
    std::vector<Path> files;
    for (const Path& root : {m_Options.content, m_Options.fixtures}) {
        // Not every content folder has every kind of source, so a missing one is skipped.
        if (root.empty() || !fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string name = entry.path().filename();
            const bool isSource = entry.is_regular_file() && name != MarkerName && !name.starts_with('.');
            if (isSource && name.ends_with(extension)) files.push_back(entry.path());
        }
    }
    // Directories are listed in no fixed order; sorting makes runs repeatable.
    std::ranges::sort(files);
    return files;
}

PackId Build::PackOf(const Path& file) const {
    if (IsBelow(file, m_Options.fixtures)) return {"Fixtures", Delivery::Fixture};
    // Climbs one folder at a time and stops at the content folder itself. For content/sounds/ui/a
    // it looks in content/sounds/ui and then in content/sounds.
    for (Path folder = file.parent_path(); IsBelow(folder, m_Options.content); folder = folder.parent_path()) {
        if (fs::exists(folder / MarkerName)) return ReadMarker(folder / MarkerName);
    }
    return {"Main", Delivery::BuiltIn};
}

void Build::AddAsset(BuiltAsset asset) {
    // Held over both the search and the insertion, so two threads cannot both find a name free.
    // FindAsset locks again.
    const std::scoped_lock lock(m_Mutex);
    if (const BuiltAsset* other = FindAsset(asset.kind, asset.name)) {
        throw ContentError(asset.origin, fmt::format("the {} '{}' is also defined at {}", asset.kind, asset.name,
                                                     other->origin.ToString()));
    }
    // The key is copied out before the asset is moved from.
    std::pair key(asset.kind, asset.name);
    m_Assets.emplace(std::move(key), std::move(asset));
}

const BuiltAsset* Build::FindAsset(const std::string& kind, const std::string& name) const {
    const std::scoped_lock lock(m_Mutex);
    const auto found = m_Assets.find({kind, name});
    // The pointer outlives the lock: a std::map does not move its entries when others are added.
    return found == m_Assets.end() ? nullptr : &found->second;
}

void Build::Declare(const std::string& kind, const std::string& name) {
    const std::scoped_lock lock(m_Mutex);
    m_Declared.emplace(kind, name);
}

bool Build::Has(const std::string& kind, const std::string& name) const {
    const std::scoped_lock lock(m_Mutex);
    return m_Declared.contains({kind, name}) || FindAsset(kind, name);
}

void Build::AddDependency(const BuiltAsset& user, const BuiltAsset& needed, const Origin& origin) {
    // A pack can count on itself and on whatever is built in, so neither is noted.
    if (needed.pack == user.pack || needed.pack.delivery == Delivery::BuiltIn) return;
    // Fixtures may use anything, which has to be settled before the refusals below.
    if (user.pack.delivery == Delivery::Fixture) return;
    const std::string need =
        fmt::format("'{}' needs the {} '{}' of the pack {}", user.name, needed.kind, needed.name, needed.pack.name);
    if (needed.pack.delivery == Delivery::Fixture) throw ContentError(origin, need + ", which only the tests have");
    if (user.pack.delivery == Delivery::BuiltIn) throw ContentError(origin, "the built-in " + need + ", a download");
    const std::scoped_lock lock(m_Mutex);
    // Noted by pack and not by asset: if a sprite of B is needed in A, both downloads, A gets B
    // once.
    m_Dependencies[user.pack.name].insert(needed.pack.name);
}

std::set<std::string> Build::DependenciesOf(const std::string& pack) const {
    const std::scoped_lock lock(m_Mutex);
    const auto found = m_Dependencies.find(pack);
    return found == m_Dependencies.end() ? std::set<std::string>() : found->second;
}

void Build::AddFile(const Path& relative, std::string bytes) {
    const std::scoped_lock lock(m_Mutex);
    if (!m_Files.emplace(relative, std::move(bytes)).second) throw ContentError({relative}, "is made twice");
}

std::string Build::Cached(std::string_view key, const std::function<std::string()>& make) const {
    if (m_Options.cache.empty()) return make();
    // The digest turns a key of any length and content into a usable file name.
    const Path file = m_Options.cache / engine::Digest::Sha1Hex(key);
    if (fs::exists(file)) return ReadFile(file);
    // Runs without the lock, so slow work goes on in parallel. If it throws, nothing is stored.
    std::string bytes = make();
    UpdateFile(file, bytes);
    return bytes;
}

void Build::Report(const Origin& origin, const std::string& message) {
    const std::scoped_lock lock(m_Mutex);
    // The set drops repeated messages and returns them sorted, whichever thread was first.
    m_Errors.insert(ContentError(origin, message).what());
}

void Build::Attempt(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        const std::scoped_lock lock(m_Mutex);
        m_Errors.insert(error.what());
    }
}

void Build::InParallel(size_t count, const std::function<void(size_t)>& work) {
    // Each index is handed out once, and a quick thread simply takes more of them.
    std::atomic<size_t> next = 0;
    const auto takeWork = [&] {
        for (size_t index = next++; index < count; index = next++)
            Attempt([&] { work(index); });
    };
    std::vector<std::jthread> workers;
    // The calling thread works too, hence the + 1: 3 items on 8 processors start 2 workers. If the
    // number of processors is unknown it is 0, and the caller does everything.
    while (workers.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency()))
        workers.emplace_back(takeWork);
    // Leaving the function joins the workers, before the counter and the lambda they use are gone.
    takeWork();
}

void Build::WriteOutput() const {
    const Path listFile = m_Options.output / OutputListName;
    std::istringstream lastList(fs::exists(listFile) ? ReadFile(listFile) : "");
    for (std::string name; std::getline(lastList, name);) {
        // Only names on the last list are removed, so a first run deletes nothing.
        if (!m_Files.contains(name)) fs::remove(m_Options.output / name);
    }
    std::string list;
    for (const auto& [name, bytes] : m_Files) {
        UpdateFile(m_Options.output / name, bytes);
        list += name.string() + "\n";
    }
    // Written last, so that a failed write above leaves the old list in place.
    UpdateFile(listFile, list);
}

} // namespace pack
