/*
 * Checks how saved data is written, enciphered and read back, from plain files up to the managers
 * that load and save through them. The manager tests start a manager on a new object and then step
 * the host, because loads and background saves finish over later frames rather than inside the
 * call. The cipher, alphabet and digest are checked against fixed answers, so a change that would
 * make existing saves unreadable fails here even if both directions still agree with each other.
 */
#include "engine/host/Config.h"
#include "engine/io/Files.h"
#include "foundation/cryptography/AesCryptography.h"
#include "foundation/cryptography/AlphaCryptography.h"
#include "foundation/cryptography/MD5Cryptography.h"
#include "foundation/storage/SaveAppBackup.h"
#include "net/content/SaveResourceLoadFlag.h"
#include "tests/support/HostTest.h"

namespace {

using namespace Cryptography;

class StorageTest : public HostTest {
protected:
    // Steps the host once after adding the manager, so it has lived through a frame before a test
    // uses it.
    template <class Manager>
    Ref<Manager> Started() {
        const auto manager = Object::Create("Saves")->Add<Manager>();
        host->Step();
        return manager;
    }

    // Returns whether the loaded data was valid. That the load finished is expected here
    // separately, so a load that hangs is not mistaken for one that found bad data.
    template <class Manager>
    bool Loads(const Ref<Manager>& manager) {
        manager->Load();
        host->Step(2);
        EXPECT_TRUE(manager->IsLoadDone());
        return manager->IsLoadValid();
    }
};

TEST_F(StorageTest, NoNameLeadsOutOfTheFolder) {
    StorageFileIO files;
    // Three ways out: straight up, up again from inside a subfolder, and an absolute path.
    for (const std::string& name :
         {std::string("../out"), std::string("a/../../out"), (folder.Path() / "out").string()}) {
        EXPECT_FALSE(files.Write(name, "x")) << name;
        EXPECT_FALSE(files.WriteAsync(name, "x")) << name;
    }
    EXPECT_TRUE(files.Write("sub/file", "x"));
    EXPECT_EQ(files.Read("sub/file"), "x");
}

TEST_F(StorageTest, TheCipherGivesTheKnownAnswer) {
    Service<Config>().Set("backup_key", "0123456789abcdef0123456789abcdef");
    Service<Config>().Set("backup_vector", "fedcba9876543210fedcba9876543210");
    const std::string text = "The quick brown fox jumps over the lazy dog";
    const std::string enciphered = AesCryptography::Encrypt(text).value();
    EXPECT_EQ(Digest::Hex(enciphered), "a9ef55599c8de35538930ad5cc10057f87ea7f1548a10a977ea14e50896ddadd"
                                       "67a15e6cc491c68829116097fb4ad6bcc8a9cf71d952cff5a76608255fd158a2");
    // The plain text comes back with its zero padding: 43 bytes are filled up with 21 zeros to 64,
    // so the padding goes to a multiple of 32, not to the 16 bytes of an AES block.
    EXPECT_EQ(AesCryptography::Decrypt(enciphered), text + std::string(21, '\0'));
    // 33 bytes are no whole number of blocks, so there is no result at all.
    EXPECT_FALSE(AesCryptography::Decrypt(std::string(33, 'x')));
}

// Without settings of its own, an installation enciphers its backup with the built-in pair.
TEST_F(StorageTest, ABackupLoadsOnlyWhenItIsThereAndWhole) {
    const auto backup = Started<SaveAppBackup>();
    EXPECT_FALSE(Loads(backup));
    backup->Save(false);
    const auto written = Files::Read(Service<Folders>().data / "Q7BKS160401");
    ASSERT_TRUE(written);
    EXPECT_EQ(written->size(), 64u);
    EXPECT_EQ(written->find("UserID"), std::string::npos);
    EXPECT_TRUE(Loads(backup));
    // An empty file, one of a broken length, and one as long as a real backup whose content does
    // not decipher to a backup.
    for (const size_t size : {0, 33, 64}) {
        ASSERT_TRUE(Files::WriteAtomically(Service<Folders>().data / "Q7BKS160401", std::string(size, 'x')));
        EXPECT_FALSE(Loads(backup)) << size;
    }
}

TEST_F(StorageTest, ABackgroundSaveRefusesALoadAndKeepsTheFlags) {
    const auto flags = Started<SaveResourceLoadFlag>();
    flags->ResourceFlagData().SetFlag("map", true);
    flags->Save(true);
    // Asked for while the save is still under way, this load is dropped, not queued: three frames
    // later it is still not done.
    flags->Load();
    host->Step(3);
    EXPECT_TRUE(flags->IsSaveDone());
    EXPECT_FALSE(flags->IsLoadDone());

    // Changed in memory but not saved, so the load that follows must bring the saved value back.
    flags->ResourceFlagData().SetFlag("map", false);
    EXPECT_TRUE(Loads(flags));
    EXPECT_TRUE(flags->ResourceFlagData().GetFlag("map"));
}

TEST(CryptographyTest, TextsSurviveTheAlphabetAndHaveTheirDigest) {
    for (const std::string text : {"", "a", "fives", "パレルの旅"}) {
        // Each character carries five bits, and one more is added even when the bits divide
        // evenly: "fives" has 40 bits and gives 8 + 1 = 9 characters, the empty text gives 1.
        EXPECT_EQ(AlphaCryptography::Encode(text).size(), text.size() * 8 / 5 + 1);
        EXPECT_EQ(AlphaCryptography::Decode(AlphaCryptography::Encode(text)), text);
    }
    // Two characters hold ten bits, which make one whole byte; the two bits left over are dropped.
    EXPECT_EQ(AlphaCryptography::Decode("??"), "\xff");
    EXPECT_EQ(MD5Cryptography::ConvByteToString(MD5Cryptography::GetByteHash("abc")),
              "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
