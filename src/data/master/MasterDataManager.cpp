/*
 * Loads master tables group by group and keeps a state for each group, which the waiting and
 * querying methods read. Initialize marks the group as Loading and starts LoadGroup, which
 * requests the packs, waits for the loader and hands a name lookup to InstallGroup. That fills the
 * shared tables and settles the state as Loaded or Failed. LoadFrom goes straight to InstallGroup
 * with a lookup of its own, so it has nothing to wait for.
 */
#include "data/master/MasterDataManager.h"

#include "data/master/MasterTables.h"
#include "data/master/MasterTextSource.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Log.h"
#include "net/content/ResourceManager.h"
#include "ui/screens/ContentErrorDialog.h"

namespace {

constexpr auto PresetFolder = "PresetData";

// Requests, lookups and unloads must all use this mapping, or a pack would be asked for under one
// category and sought under another.
ResourceCategory ResourceCategoryOf(DataCategory group) {
    switch (group) {
    case DataCategory::Preset:
    case DataCategory::Common: return ResourceCategory::MasterData;
    case DataCategory::Menu: return ResourceCategory::MasterDataInMenu;
    default: return ResourceCategory::MasterDataInGame;
    }
}

/// The tips are shown even before the first download, so the game must do without them.
bool IsOptional(DataCategory group) {
    return group == DataCategory::Common;
}

// An optional pack that is not downloaded is left out of the loader, so the wait in LoadGroup does
// not depend on it.
ResourceManager::ResourceLoader RequestPacks(DataCategory group, const std::vector<MasterData::TablePack>& packs) {
    const auto& resources = ResourceManager::Instance();
    const ResourceCategory category = ResourceCategoryOf(group);
    ResourceManager::ResourceLoader loader;
    for (const MasterData::TablePack& pack : packs) {
        if (group == DataCategory::Preset) {
            loader.Add(resources->LoadBuildInResouce(category, PresetFolder, pack.name));
        } else if (!IsOptional(group) || ResourceManager::IsDownloaded(pack.name)) {
            loader.Add(resources->LoadResource(category, pack.name));
        }
    }
    return loader;
}

} // namespace

MasterDataManager& Master() {
    return *MasterDataManager::Instance();
}

MasterDataManager::MasterDataManager() : m_Tables(std::make_unique<MasterData::MasterTables>()) {}

MasterDataManager::~MasterDataManager() = default;

void MasterDataManager::OnAwake() {
    GetObject().KeepAcrossScenes();
    World::Current().Provide<TextSource>(std::make_shared<MasterTextSource>());
}

void MasterDataManager::Initialize(DataCategory dataCategory, bool force) {
    State& state = StateOf(dataCategory);
    if (!force && (state == State::Loading || state == State::Loaded)) return;
    // Set before the routine starts: if the routine finished at once, its Loaded or Failed would
    // otherwise be overwritten and Load would wait for ever.
    state = State::Loading;
    StartRoutine(LoadGroup(dataCategory));
}

RoutineOf<bool> MasterDataManager::Load(DataCategory dataCategory) {
    Initialize(dataCategory);
    co_await While([&] { return StateOf(dataCategory) == State::Loading; });
    co_return IsInitialize(dataCategory);
}

bool MasterDataManager::LoadFrom(AssetSource& source, DataCategory dataCategory) {
    return InstallGroup(dataCategory, [&](const std::string& name) { return source.Find<DataAsset>(name); });
}

void MasterDataManager::Reset(DataCategory dataCategory) {
    if (!IsInitialize(dataCategory)) return;
    StateOf(dataCategory) = State::NotLoaded;
    if (dataCategory == DataCategory::Game) m_Tables->m_DecopartsDataDictonary.Clear();

    const auto& resources = ResourceManager::Instance();
    // Preset and Common stay out: they share one category, so an unload for one would name the
    // other's as well.
    if (resources && (dataCategory == DataCategory::Game || dataCategory == DataCategory::Menu))
        resources->UnLoadResource(ResourceCategoryOf(dataCategory), ResourceManager::UnLoadFlg::UnLoad);
}

bool MasterDataManager::IsInitialize(DataCategory dataCategory) const {
    return StateOf(dataCategory) == State::Loaded;
}

bool MasterDataManager::IsFailed(DataCategory dataCategory) const {
    return StateOf(dataCategory) == State::Failed;
}

Routine MasterDataManager::LoadGroup(DataCategory group) {
    const ResourceManager::ResourceLoader loader = RequestPacks(group, m_Tables->PacksOf(group));
    // A failed loader must end the wait too, or the group would stay Loading. The outcome is then
    // judged table by table in InstallGroup, not by the loader.
    co_await Until([&] { return loader.IsLoaded() || loader.IsFailed(); });

    const auto find = [group](const std::string& name) {
        return ResourceManager::Instance()->GetResource(ResourceCategoryOf(group), name);
    };
    if (!InstallGroup(group, find)) ShowContentErrorDialog();
}

bool MasterDataManager::InstallGroup(DataCategory group, const FindTable& find) {
    for (const MasterData::TablePack& pack : m_Tables->PacksOf(group)) {
        const auto table = std::dynamic_pointer_cast<const DataAsset>(find(pack.name));
        // The cast gives null for a missing asset and for one of another type, and the && keeps
        // install from running on either.
        const bool isInstalled = table && pack.install(table->Content());
        if (isInstalled || IsOptional(group)) continue;

        Log(LogLevel::Error, "The master table " + pack.name + " is missing or damaged");
        StateOf(group) = State::Failed;
        return false;
    }
    // Reached also when optional tables were skipped, so Loaded does not prove that the Common
    // tables are there.
    StateOf(group) = State::Loaded;
    return true;
}
