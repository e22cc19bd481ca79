/*
 * Encrypts and decrypts a byte string in place, block by block, with each block chained to the
 * encrypted one before it. Key and vector come from the configuration on each call, and CanWorkOn
 * checks them before a block is touched. Data must be decrypted with the pair that encrypted it.
 */
#include "foundation/cryptography/AesCryptography.h"

#include "engine/host/Config.h"
#include "foundation/DebugCommon.h"
#include "foundation/Engine.h"
#include "foundation/cryptography/Rijndael256.h"

namespace AesCryptography {
namespace {

using Block = Rijndael256::Block;

// The pair that an installation without its own settings uses, so that its backup works as it comes. A backup can
// only be read with the pair that wrote it.
constexpr auto DefaultKey = "Pw7KqR2mL9xB4tZc8VnD3hJs6FyT1gQe";
constexpr auto DefaultInitVector = "mT5aW8zN2cV7kX4bR9pL3sH6dJ1fG0qY";
constexpr size_t BlockBytes = BlockSize / 8;

// The caller must make sure that 32 bytes are left from the offset on.
Block BlockAt(const std::string& bytes, size_t offset) {
    Block block{};
    std::copy_n(bytes.begin() + offset, BlockBytes, block.begin());
    return block;
}

bool CanWorkOn(const std::string& data) {
    const bool hasKeys = AesKey().size() == KeySize / 8 && AesInitVector().size() == BlockBytes;
    if (hasKeys && data.size() % BlockBytes == 0) return true;
    // Wrong key or vector sizes are reported ahead of a wrong data length.
    DebugCommon::Log(hasKeys ? "AesError:the data is not in whole blocks" : "AesError:no key or vector is set");
    return false;
}

} // namespace

std::string AesKey() {
    return Service<Config>().Get("backup_key", DefaultKey);
}

std::string AesInitVector() {
    return Service<Config>().Get("backup_vector", DefaultInitVector);
}

std::optional<std::string> Encrypt(std::string binData) {
    // Rounds up to whole blocks and fills with zero bytes: 33 bytes become 64, while 32 stay 32
    // and none stay none. The old length is not recorded.
    binData.resize((binData.size() + BlockBytes - 1) / BlockBytes * BlockBytes);
    if (!CanWorkOn(binData)) return std::nullopt;

    const Rijndael256 cipher(BlockAt(AesKey(), 0));
    Block previous = BlockAt(AesInitVector(), 0);
    for (size_t offset = 0; offset < binData.size(); offset += BlockBytes) {
        // The vector stands in for the block before the first. From then on the encrypted result
        // is carried over, so the blocks have to be worked through in order.
        previous = cipher.Encrypt(Rijndael256::Xor(BlockAt(binData, offset), previous));
        std::ranges::copy(previous, binData.begin() + offset);
    }
    return binData;
}

std::optional<std::string> Decrypt(std::string binData) {
    if (!CanWorkOn(binData)) return std::nullopt;

    const Rijndael256 cipher(BlockAt(AesKey(), 0));
    Block previous = BlockAt(AesInitVector(), 0);
    for (size_t offset = 0; offset < binData.size(); offset += BlockBytes) {
        // A copy, because the next line overwrites the encrypted bytes that the following block
        // still needs.
        const Block block = BlockAt(binData, offset);
        std::ranges::copy(Rijndael256::Xor(cipher.Decrypt(block), previous), binData.begin() + offset);
        previous = block;
    }
    return binData;
}

} // namespace AesCryptography
