// What the game finds on the device at its start: the stored settings, the installation's settings file of
// "key = value" lines, and the enciphered backup. The input's first line says which ("stored", "config" or
// "backup"), and the rest is the file.
#include "tools/fuzz/FuzzTarget.h"

#include "data/master/MasterDataManager.h"
#include "data/user/UserDataManager.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/host/HeadlessHost.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "foundation/storage/SaveAppBackup.h"

namespace {

/// A world with the master tables, in which the player's data is made from what is stored.
struct Device {
    Device()
        : folders(Folders::Below(fuzz::ScratchFolder("settings"))),
          host(HostOptions{.folders = folders, .content = fuzz::BuiltContent()}) {
        const auto content = std::make_shared<AssetLibrary>(fuzz::BuiltContent());
        content->OpenAllPacks();
        World::Current().Provide<AssetSource>(content);
        Object::Create("MasterDataManager")->Add<MasterDataManager>();
        for (const DataCategory group : {DataCategory::Preset, DataCategory::Common, DataCategory::Game}) {
            if (!Master().LoadFrom(*content, group)) throw std::runtime_error("the built master tables do not load");
        }
        backup = Object::Create("Backup")->Add<SaveAppBackup>();
        host.Step();
    }

    /// Reads the stored settings of this file, as a start does, in place of those read before. A world keeps what it
    /// is given until it ends, so it is given each store without owning it, and the store before ends here.
    void UseStore(const std::filesystem::path& file) {
        store.reset();
        store = std::make_unique<SettingsStore>(file);
        World::Current().Provide(std::shared_ptr<SettingsStore>(store.get(), [](SettingsStore*) {}));
    }

    Folders folders;
    /// It outlives the world, whose objects may write to it as they end.
    std::unique_ptr<SettingsStore> store;
    HeadlessHost host;
    Ref<SaveAppBackup> backup;
};

Device& TheDevice() {
    static Device device;
    return device;
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    if (!Files::WriteAtomically(file, std::string(bytes))) throw std::runtime_error("cannot write " + file.string());
}

/// The player's data is made from a settings file of these bytes, as at a start.
void ReadStored(Device& device, std::string_view bytes) {
    const auto file = device.folders.data / "stored.json";
    Write(file, bytes);
    std::filesystem::remove(file.string() + ".copy");
    device.UseStore(file);
    const Ref<UserDataManager> player = Object::Create("UserDataManager")->Add<UserDataManager>();
    player->Initialize();
    device.host.Step();
    player->GetObject().Destroy();
    device.host.Step();
}

void ReadBackup(Device& device, std::string_view bytes) {
    Write(device.folders.data / "Q7BKS160401", bytes);
    device.backup->Load();
    device.host.Step(2);
}

/// The settings file gives the pair that enciphers the backup: it is written and read again with them.
void ReadConfig(Device& device, std::string_view bytes) {
    const auto file = device.folders.data / "purrel.conf";
    Write(file, bytes);
    auto config = std::make_shared<Config>();
    try {
        config->Load(file);
    } catch (const std::runtime_error&) {
        // A file that is no settings file stops the start with its line, as it should.
        return;
    }
    const auto installed = std::make_shared<Config>(Service<Config>());
    World::Current().Provide(config);
    device.backup->Save(false);
    device.backup->Load();
    device.host.Step(2);
    World::Current().Provide(installed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Device& device = TheDevice();
    const auto [kind, file] = fuzz::SplitFirstLine(fuzz::TextOf(data, size));
    if (kind == "stored") ReadStored(device, file);
    if (kind == "config") ReadConfig(device, file);
    if (kind == "backup") ReadBackup(device, file);
    return 0;
}
