/*
 * Checks how packs are loaded, shared and released, and how a file download reports its end. The
 * fixture writes small zip packs and a manifest of their needs, then has a ResourceManager read
 * the manifest. Most tests load a pack by category and name, and look up its asset to see whether
 * the pack is still open.
 */
#include "engine/assets/DataAsset.h"
#include "engine/io/Files.h"
#include "net/content/AssetBundleAddress.h"
#include "net/content/NWFileDownload.h"
#include "net/content/ResourceManager.h"
#include "net/content/ResourceStrageLoader.h"
#include "net/content/SaveResourceLoadFlagData.h"
#include "tests/support/Journey.h"
#include "tools/pack/output/ZipWriter.h"

namespace {

using ResourceCategory::ObjectInGame, ResourceCategory::SoundData, ResourceCategory::UI;
using enum ResourceManager::UnLoadFlg;

/// Packs that each hold one asset, named as the pack is with "_data" added.
class Content : public Journey {
protected:
    Content() {
        StartHost();
        resources = Object::Create("Resources")->Add<ResourceManager>();
        for (const std::string name : {"town", "road", "bell", "hen", "egg"}) {
            WritePack(name);
        }
        const std::string needs = "dependencies/object/resource/";
        // town needs road, bell needs a pack that has not been written, and hen and egg need each
        // other. The manifest must be on disk before the list is loaded.
        Write(AssetBundleAddress::GetManifestFilePath(), {{needs + "town", "object/resource/road"},
                                                          {needs + "bell", "object/resource/lost"},
                                                          {needs + "hen", "object/resource/egg"},
                                                          {needs + "egg", "object/resource/hen"}});
        resources->StartRoutine(resources->LoadAssetBundleList(false));
    }

    static void Write(const std::filesystem::path& file, const std::map<std::string, std::string_view>& members) {
        // ASSERT_TRUE leaves just this helper: a failed write is reported, but the caller runs on.
        ASSERT_TRUE(Files::WriteAtomically(file, pack::WriteZip(members)));
    }

    static void WritePack(const std::string& name) {
        Write(AssetBundleAddress::GetInstallAssetBundlePath() / name, {{"data/" + name + "_data", "{}"}});
    }

    bool Load(ResourceCategory category, const std::string& name) {
        const auto read = resources->LoadResource(category, name);
        // Waits for either end, so a failed read comes back as false.
        WaitUntil(name, [&] { return read.isDone() || read.isFailed(); });
        return read.isDone();
    }

    static bool IsOpen(const std::string& name) { return FindAsset<DataAsset>(name + "_data") != nullptr; }

    Ref<ResourceManager> resources;
};

TEST_F(Content, APackBringsWhatItNeedsWhichOutlivesItsCategory) {
    ASSERT_TRUE(Load(ObjectInGame, "Town"));
    // A pack is found whatever the case of its name, but an asset's name must match exactly: ROAD
    // finds the pack, ROAD_DATA finds nothing in it.
    EXPECT_TRUE(resources->GetResource(ObjectInGame, "ROAD", "road_data"));
    EXPECT_FALSE(resources->GetResource(ObjectInGame, "road", "ROAD_DATA"));

    // Releasing the category closes town; road, opened as its need, stays until the forced
    // release.
    resources->UnLoadResource(ObjectInGame, UnLoad);
    EXPECT_FALSE(IsOpen("town"));
    EXPECT_TRUE(IsOpen("road"));
    resources->UnLoadResource(ForceUnLoad);
    EXPECT_FALSE(IsOpen("road"));
}

TEST_F(Content, SoundPacksSurviveAnOrdinaryRelease) {
    ASSERT_TRUE(Load(SoundData, "road"));
    resources->UnLoadResource(SoundData, UnLoad);
    EXPECT_TRUE(IsOpen("road"));
}

TEST_F(Content, NoReadWaitsForEver) {
    EXPECT_FALSE(Load(UI, "bell"));
    // hen and egg need each other, yet the read must end, and with success.
    EXPECT_TRUE(Load(UI, "hen"));
    WritePack("lost");
    // A failure is not kept: once the missing pack exists, the same read succeeds.
    EXPECT_TRUE(Load(UI, "bell"));

    const auto abandoned = resources->LoadResource(UI, "town");
    // Released before the read has had a frame to run, so its handle must fail and not stay
    // pending.
    resources->UnLoadResource(ForceUnLoad);
    Step(3);
    EXPECT_TRUE(abandoned.isFailed());
    EXPECT_FALSE(IsOpen("town"));
}

// With more than one slot, a pack must not take its assets before the pack that it needs, which another slot reads.
TEST_F(Content, AReadWaitsForTheDependencyThatAnotherSlotReads) {
    const auto town = std::make_shared<AssetBundleContainer>("town", false);
    const auto road = std::make_shared<AssetBundleContainer>("road", false);
    ASSERT_TRUE(town->AddDependency(road));
    ResourceStrageLoader roadSlot([](const AssetBundleContainer&) { return false; });
    // Tells the slot that another one is reading road. The answer stays yes even after road is
    // read, so town's last step rests on road being done.
    ResourceStrageLoader townSlot([&](const AssetBundleContainer& container) { return &container == road.get(); });

    townSlot.Start({town});
    townSlot.Update();
    EXPECT_FALSE(townSlot.isUnUsed());
    EXPECT_FALSE(town->GetAsset("town_data"));

    roadSlot.Start({road});
    EXPECT_TRUE(roadSlot.isUnUsed());
    townSlot.Update();
    EXPECT_TRUE(townSlot.isUnUsed());
    EXPECT_TRUE(town->isDone());
    EXPECT_TRUE(town->GetAsset("town_data"));
}

TEST_F(Content, AFileDownloadReportsItsOutcome) {
    Server().AddFault({.path = "/full", .kind = server::Fault::Kind::Answer, .text = "bytes"});
    Server().AddFault({.path = "/empty", .kind = server::Fault::Kind::Answer});
    const auto download = resources->GetObject().Add<NWFileDownload>();
    const std::pair<std::string, ErrorStatus> cases[] = {{"/full", ErrorStatus::SUCCESS},
                                                         {"/empty", ErrorStatus::UNKNOWN_ERROR},
                                                         {"/missing", ErrorStatus::TRANSPORT_ERROR}};
    // The handlers write to a local of this round, so the wait must see an outcome before the
    // round ends.
    for (const auto& [path, expected] : cases) {
        std::optional<ErrorStatus> outcome;
        const auto onSuccess = [&](ErrorStatus status, NetWorkBase&) { outcome = status; };
        const auto onFailure = [&](ErrorStatus status, const std::string&, NetWorkBase&) { outcome = status; };
        download->Connect(Server().Address() + path, {download, onSuccess}, {download, onFailure});
        WaitUntil(path, [&] { return outcome.has_value(); });
        EXPECT_EQ(outcome, expected) << path;
        EXPECT_EQ(download->GetErrorStatus(), expected) << path;
    }
    // The bytes of the first download outlast the two failures after it.
    EXPECT_EQ(download->GetResponsData().data, "bytes");
}

TEST(ResourceFlags, ListsOfDifferentLengthsKeepWhatTheyShare) {
    SaveResourceLoadFlagData flags;
    ASSERT_TRUE(FromJson(R"({"m_FlagKeyList":["a","b"],"m_FlagValueList":[true]})", flags));
    // Pairs the two lists by index: b has no value and is dropped. SetBeforeSerialize writes the
    // flags back to the lists, so it comes before ToJson.
    flags.SetAfterDeserialize();
    flags.SetFlag("c", false);
    flags.SetBeforeSerialize();
    EXPECT_EQ(ToJson(flags), R"({"m_FlagKeyList":["a","c"],"m_FlagValueList":[true,false]})");
}

} // namespace
